"""Band-limited rate conversion and interpolation in the frequency domain."""
from math import gcd

import numpy as np


def resample(signal, rate_in, rate_out, delay_samples=0.0, roll_off_from=0.9):
    """Converts a short response to another rate by zero-padding or truncating its spectrum
    (exact for rates in a rational ratio). The spectrum is faded to zero with a raised cosine
    from roll_off_from of the lower Nyquist frequency, which keeps the ringing of the band
    edge far below the onsets measured. delay_samples (at rate_in) delays the response, as a
    SOFA file's Data.Delay does."""
    signal = np.asarray(signal, dtype=np.float64)
    up, down = rate_out // gcd(rate_out, rate_in), rate_in // gcd(rate_out, rate_in)
    # Room for the response, its delay and the tails of the band edge, in whole periods of down.
    length_in = down * int(np.ceil((len(signal) + abs(delay_samples) + 256) / down))
    length_out = length_in * up // down
    spectrum = np.fft.rfft(signal, length_in)
    frequencies = np.fft.rfftfreq(length_in, 1.0 / rate_in)
    spectrum *= np.exp(-2j * np.pi * frequencies * delay_samples / rate_in)

    nyquist = 0.5 * min(rate_in, rate_out)
    fade = np.clip((frequencies - roll_off_from * nyquist) / ((1.0 - roll_off_from) * nyquist), 0.0, 1.0)
    spectrum *= 0.5 * (1.0 + np.cos(np.pi * fade))

    bins_out = length_out // 2 + 1
    resized = np.zeros(bins_out, dtype=complex)
    keep = min(bins_out, len(spectrum))
    resized[:keep] = spectrum[:keep]
    return np.fft.irfft(resized, length_out) * (length_out / length_in)


def upsample(signal, factor):
    """The band-limited signal at factor times its rate (periodic: pad the signal first)."""
    n = len(signal)
    spectrum = np.fft.rfft(signal)
    if n % 2 == 0:
        spectrum[-1] *= 0.5  # the Nyquist bin is shared by the two halves of the longer spectrum
    return np.fft.irfft(spectrum, n * factor) * factor
