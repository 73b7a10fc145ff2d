"""Renders through the real bundle with orvane-host, several processes at a time."""
import math
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

import numpy as np

from . import wavfile

RATE = 48000
IMPULSE_AT = 12000      # the response starts before the compensated latency: room for it
RESPONSE_LENGTH = 1024  # samples kept from PRE_ROLL before the impulse
PRE_ROLL = 128


def position(azimuth, elevation):
    """The plug-in's x (left -1 .. right +1), y (front -1 .. back +1), z (below .. above)
    of a direction in degrees, azimuth counter-clockwise from the front."""
    a, e = math.radians(azimuth), math.radians(elevation)
    return -math.sin(a) * math.cos(e), -math.cos(a) * math.cos(e), math.sin(e)


class Host:
    """orvane-host with the bundle, a set (a factory slot, or an imported SOFA file saved once
    into a state) and a form of interpolation (None: the renderer's default, no option)."""

    def __init__(self, program, bundle, workdir, jobs):
        self.program, self.bundle, self.workdir, self.jobs = program, bundle, workdir, jobs

    def run(self, *arguments):
        command = [self.program, *arguments]
        done = subprocess.run(command, capture_output=True, text=True)
        if done.returncode != 0:
            raise RuntimeError(f"{' '.join(command)}\n{done.stderr.strip()}")
        return done.stdout

    def import_state(self, sofa, name):
        """A state holding the SOFA file as the custom set, converted once."""
        state = os.path.join(self.workdir, f'{name}.state')
        self.run('render', self.bundle, '--import-sofa', sofa, '--signal', 'silence', '--seconds', '0.01',
                 '--output', os.path.join(self.workdir, f'{name}-import.wav'), '--save-state', state)
        return state

    def set_arguments(self, profile, state, form):
        arguments = ['--set', 'binauralHQ=1', '--set', f'hrtfProfile={profile}', '--set', 'dryWet=100']
        if state:
            arguments = ['--load-state', state] + arguments
        if form:
            arguments += ['--hrtf-interpolation', form]
        return arguments

    def render_path(self, path_points, input_wav, output_wav, profile, state, form):
        path_file = output_wav[:-4] + '.path'
        with open(path_file, 'w') as f:
            f.writelines(f'{x:.9f} {y:.9f} {z:.9f} {beat}\n' for x, y, z, beat in path_points)
        self.run('render', self.bundle, *self.set_arguments(profile, state, form), '--path', path_file,
                 '--input', input_wav, '--rate', str(RATE), '--compensate-latency', '--output', output_wav)
        samples, rate = wavfile.read(output_wav)
        if rate != RATE or samples.shape[1] != 2:
            raise RuntimeError(f'{output_wav}: {rate} Hz, {samples.shape[1]} channels')
        return samples

    def static_responses(self, directions, profile, state, form, tag):
        """The response pair (2, RESPONSE_LENGTH) of a still source at each (azimuth, elevation)."""
        impulse = os.path.join(self.workdir, 'impulse.wav')
        if not os.path.exists(impulse):
            signal = np.zeros(IMPULSE_AT + 4 * RESPONSE_LENGTH)
            signal[IMPULSE_AT] = 1.0
            wavfile.write_float(impulse, signal, RATE)

        def one(direction):
            azimuth, elevation = direction
            x, y, z = position(azimuth, elevation)
            output = os.path.join(self.workdir, f'{tag}-{elevation:+05.1f}-{azimuth:05.1f}.wav')
            samples = self.render_path([(x, y, z, 0), (x, y, z, 1)], impulse, output, profile, state, form)
            start = IMPULSE_AT - PRE_ROLL
            if np.abs(samples[:start]).max() > 1e-6 or np.abs(samples[start + RESPONSE_LENGTH:]).max() > 1e-4:
                raise RuntimeError(f'{output}: the response does not fit its window')
            return samples[start:start + RESPONSE_LENGTH].T

        with ThreadPoolExecutor(self.jobs) as pool:
            return list(pool.map(one, directions))
