#!/usr/bin/python3
"""The measurement of scripts/measure-hrtf-interpolation.py on signals whose answers are
known: a Gaussian pulse converted between rates against the same pulse sampled at the new
rate, delayed pairs and scaled pairs."""
import os
import sys
import unittest

import numpy as np

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts'))

from hrtf_interpolation import measures, ripple  # noqa: E402
from hrtf_interpolation.renders import position  # noqa: E402
from hrtf_interpolation.resampling import resample, upsample  # noqa: E402

RATE = 48000


def pulse(times, centre, width):
    return np.exp(-0.5 * ((times - centre) / width) ** 2)


class Resampling(unittest.TestCase):
    def test_a_band_limited_pulse_lands_where_it_was_at_the_new_rate(self):
        for rate_in, delay in ((44100, 0.0), (44100, 0.37), (96000, 2.5), (48000, -1.25)):
            source = pulse(np.arange(512) / rate_in, 0.004, 7e-5)
            converted = resample(source, rate_in, RATE, delay)
            expected = pulse(np.arange(len(converted)) / RATE, 0.004 + delay / rate_in, 7e-5)
            self.assertLess(np.abs(converted - expected).max(), 1e-6, (rate_in, delay))

    def test_upsampling_interpolates_the_band_limited_signal(self):
        coarse = pulse(np.arange(1024) / RATE, 0.005, 8e-5)
        fine = upsample(coarse, 16)
        self.assertLess(np.abs(fine - pulse(np.arange(16 * 1024) / (16 * RATE), 0.005, 8e-5)).max(), 1e-9)


class PairMeasures(unittest.TestCase):
    def pair(self, left_at, right_at, right_gain=1.0):
        times = np.arange(1024) / RATE
        return np.array([pulse(times, left_at / RATE, 3e-5), right_gain * pulse(times, right_at / RATE, 3e-5)])

    def test_the_itd_is_the_right_ear_lagging_in_samples(self):
        for lag in (0.0, 1.0, 7.5, 30.25, -12.0):
            pair = self.pair(200.0, 200.0 + lag)
            self.assertAlmostEqual(measures.onset_itd(pair), lag, delta=1 / 16, msg=lag)
            self.assertAlmostEqual(measures.correlation_itd(pair, RATE), lag, delta=1 / 16, msg=lag)

    def test_the_ild_is_the_left_over_right_energy_in_every_band(self):
        for gain in (1.0, 0.5, 2.0):
            ilds = measures.band_ilds(self.pair(200.0, 230.0, gain), RATE)
            np.testing.assert_allclose(ilds, -20.0 * np.log10(gain), atol=1e-6)

    def test_the_bands_are_the_six_octaves_from_250_hz_to_16_khz(self):
        self.assertEqual([measures.band_name(b) for b in measures.BANDS],
                         ['250-500 Hz', '500 Hz-1 kHz', '1-2 kHz', '2-4 kHz', '4-8 kHz', '8-16 kHz'])


class Directions(unittest.TestCase):
    def test_positions_follow_the_plug_ins_axes(self):
        for (azimuth, elevation), expected in (((0, 0), (0, -1, 0)), ((90, 0), (-1, 0, 0)), ((180, 0), (0, 1, 0)),
                                               ((270, 0), (1, 0, 0)), ((90, 30), (-0.866025, 0, 0.5))):
            np.testing.assert_allclose(position(azimuth, elevation), expected, atol=1e-6)

    def test_the_rotation_turns_once_to_the_left_over_the_default_cycle(self):
        points = ripple.rotation_path()
        self.assertEqual((points[0][3], points[-1][3]), (0.0, 16.0))
        quarter = points[len(points) // 4]
        np.testing.assert_allclose(quarter[:3], (-1, 0, 0), atol=1e-9)


class RotationSignal(unittest.TestCase):
    def test_every_frame_holds_every_frequency_at_one_level(self):
        noise = ripple.periodic_white_noise(0.1)
        frames = noise.reshape(-1, ripple.FRAME)
        np.testing.assert_allclose(frames, np.roll(frames, 1, axis=0))
        spectrum = np.abs(np.fft.rfft(frames[0]))[1:-1]
        np.testing.assert_allclose(spectrum, spectrum[0], rtol=1e-9)


if __name__ == '__main__':
    unittest.main()
