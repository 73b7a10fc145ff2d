"""What is compared between a rendered response pair and the measured one: the interaural
level difference per octave band and the interaural time difference."""
import numpy as np

from .resampling import upsample

# Six octaves from 250 Hz to 16 kHz, named by their edges (Hz).
BANDS = [(250, 500), (500, 1000), (1000, 2000), (2000, 4000), (4000, 8000), (8000, 16000)]
FFT_LENGTH = 8192
ONSET_THRESHOLD_DB = -20.0
ONSET_UPSAMPLING = 16
CORRELATION_CUTOFF_HZ = 1500.0


def band_name(band):
    low, high = band
    if low >= 1000:
        return f'{low // 1000}-{high // 1000} kHz'
    return f'{low}-{high} Hz' if high < 1000 else f'{low} Hz-{high // 1000} kHz'


def band_energies(response, rate):
    """Energy of one ear's response in each band, from its zero-padded spectrum."""
    power = np.abs(np.fft.rfft(response, FFT_LENGTH)) ** 2
    frequencies = np.fft.rfftfreq(FFT_LENGTH, 1.0 / rate)
    return np.array([power[(frequencies >= low) & (frequencies < high)].sum() for low, high in BANDS])


def band_ilds(pair, rate):
    """Left over right energy per band, dB (positive: louder on the left)."""
    return 10.0 * np.log10(band_energies(pair[0], rate) / band_energies(pair[1], rate))


def pair_level(pair, rate):
    """Energy of both ears together from 250 Hz to 16 kHz, dB."""
    return 10.0 * np.log10(band_energies(pair[0], rate).sum() + band_energies(pair[1], rate).sum())


def onset(response):
    """First moment, in samples, where the band-limited response reaches the threshold
    below its peak absolute value."""
    fine = np.abs(upsample(response, ONSET_UPSAMPLING))
    first = np.argmax(fine >= fine.max() * 10.0 ** (ONSET_THRESHOLD_DB / 20.0))
    return first / ONSET_UPSAMPLING


def onset_itd(pair):
    """Right onset minus left onset, samples (positive: the left ear leads)."""
    return onset(pair[1]) - onset(pair[0])


def correlation_itd(pair, rate):
    """The lag of the two ears' cross-correlation maximum below the cut-off, samples
    (positive: the left ear leads), interpolated to 1/16 sample."""
    n = 2 * len(pair[0])
    left, right = np.fft.rfft(pair[0], n), np.fft.rfft(pair[1], n)
    frequencies = np.fft.rfftfreq(n, 1.0 / rate)
    cross = right * np.conj(left) * (frequencies < CORRELATION_CUTOFF_HZ)
    correlation = np.fft.irfft(cross, n * ONSET_UPSAMPLING)
    lag = np.argmax(correlation)
    if lag > len(correlation) // 2:
        lag -= len(correlation)
    return lag / ONSET_UPSAMPLING
