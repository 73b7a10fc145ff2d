"""The level of a slowly rotating source in the top octave, per 10 ms: how it ripples as the
source crosses the grid points, beside what the measured responses say it should be."""
import os

import numpy as np

from . import wavfile
from .renders import RATE, position

TURN_SECONDS = 8.0       # one turn: the default cycle of 4 bars at 120 bpm
TURNS = 2
FRAME = 480              # 10 ms; also the period of the test signal
BAND = (8000, 16000)
SETTLING_FRAMES = 5      # the filters' history fills during the first frames
TREND_FRAMES = 100       # 1 s: several grid crossings (one every 10 degrees, 222 ms)
POINTS_PER_TURN = 360


def periodic_white_noise(seconds, seed=19):
    """Random-phase multisine with a flat spectrum, periodic in FRAME samples: every 10 ms
    frame holds every frequency at the same level, so a frame's level in the band is the
    filter's alone, with none of the chance variation of random noise."""
    rng = np.random.default_rng(seed)
    spectrum = np.exp(2j * np.pi * rng.random(FRAME // 2 + 1))
    spectrum[0] = spectrum[-1] = 0.0
    period = np.fft.irfft(spectrum, FRAME)
    period *= 0.1 / np.sqrt(np.mean(period ** 2))
    return np.tile(period, int(round(seconds * RATE / FRAME)))


def rotation_path():
    """One counter-clockwise turn at ear level, from the front, over the default cycle."""
    points = []
    for i in range(POINTS_PER_TURN + 1):
        x, y, z = position(360.0 * i / POINTS_PER_TURN, 0.0)
        points.append((x, y, z, 16.0 * i / POINTS_PER_TURN))
    return points


def band_energy_per_frame(channel):
    frames = channel[:len(channel) // FRAME * FRAME].reshape(-1, FRAME)
    power = np.abs(np.fft.rfft(frames, axis=1)) ** 2
    bins = np.fft.rfftfreq(FRAME, 1.0 / RATE)
    return power[:, (bins >= BAND[0]) & (bins < BAND[1])].sum(axis=1)


def harmonic_band_energy(response):
    """A response's energy at the test signal's frequencies inside the band."""
    n = FRAME * 10
    power = np.abs(np.fft.rfft(response, n)) ** 2
    bins = np.fft.rfftfreq(n, 1.0 / RATE)
    harmonics = (np.arange(len(bins)) % 10 == 0) & (bins >= BAND[0]) & (bins < BAND[1])
    return power[harmonics].sum()


def reference_levels(reference, frame_azimuths):
    """Each ear's and both ears' level (dB) the measured responses give at each frame's
    azimuth: the measured directions' levels at ear level, interpolated in dB around the circle."""
    azimuths = sorted(set(round(a, 6) for a in reference.azimuths[np.abs(reference.elevations) < 1e-3]))
    energies = np.array([[harmonic_band_energy(ear) for ear in reference.pair(reference.index(a, 0.0))]
                         for a in azimuths])
    energies = np.column_stack([energies, energies.sum(axis=1)])
    around = np.concatenate([azimuths, [azimuths[0] + 360.0]])
    levels = 10.0 * np.log10(np.vstack([energies, energies[:1]]))
    return np.column_stack([np.interp(frame_azimuths % 360.0, around, levels[:, k]) for k in range(3)])


def circular_moving_average(values, width):
    kernel = np.ones(width) / width
    padded = np.concatenate([values[-width:], values, values[:width]])
    return np.convolve(padded, kernel, mode='same')[width:-width]


def measure(host, reference, profile, state, form, tag):
    """Renders the rotation and returns, per ear and for both ears, the spread of the
    rendered top-octave level around the reference's (std and peak-to-peak, dB), and of its
    fast part (the difference minus its 1 s moving average)."""
    noise = os.path.join(host.workdir, 'rotation-noise.wav')
    if not os.path.exists(noise):
        wavfile.write_float(noise, periodic_white_noise(TURN_SECONDS * TURNS), RATE)
    output = os.path.join(host.workdir, f'{tag}-rotation.wav')
    samples = host.render_path(rotation_path(), noise, output, profile, state, form)

    left, right = band_energy_per_frame(samples[:, 0]), band_energy_per_frame(samples[:, 1])
    rendered = 10.0 * np.log10(np.column_stack([left, right, left + right]))
    frames_per_turn = int(round(TURN_SECONDS * RATE / FRAME))
    centres = (np.arange(len(rendered)) + 0.5) * FRAME / RATE
    expected = reference_levels(reference, 360.0 * centres / TURN_SECONDS)

    difference = (rendered - expected)[SETTLING_FRAMES:TURNS * frames_per_turn]
    difference -= difference.mean(axis=0)
    turn = (rendered - expected)[frames_per_turn:2 * frames_per_turn]  # one whole turn: circular
    fast = np.column_stack([turn[:, k] - circular_moving_average(turn[:, k], TREND_FRAMES) for k in range(3)])
    spread = lambda v: (float(np.std(v)), float(np.ptp(v)))
    return {ear: {'against_reference': spread(difference[:, k]), 'fast': spread(fast[:, k])}
            for k, ear in enumerate(('left', 'right', 'both'))}
