#!/usr/bin/env python3
"""Writes the dry source of the documentation's sound examples: six seconds of a small
groove at 120 bpm (a kick on every beat, a hi-hat on every eighth, a plucked arpeggio),
mono, 48 kHz, 16-bit. Deterministic: the same file every time.

usage: make-source.py OUT.wav
"""
import sys
import wave

import numpy as np

RATE, SECONDS, BPM = 48000, 6.0, 120.0
BEAT = int(RATE * 60 / BPM)


def kick(length):
    t = np.arange(length) / RATE
    pitch = 45 + 90 * np.exp(-t * 30)
    return np.sin(2 * np.pi * np.cumsum(pitch) / RATE) * np.exp(-t * 9)


def hat(length, rng):
    t = np.arange(length) / RATE
    noise = np.diff(rng.uniform(-1, 1, length + 1))  # a first difference: bright
    return noise * np.exp(-t * 60) * 0.35


def pluck(frequency, length, rng):
    # Karplus-Strong: a noise burst circulating in a delay line with a gentle low-pass.
    period = int(RATE / frequency)
    line = rng.uniform(-1, 1, period)
    out = np.empty(length)
    for i in range(length):
        out[i] = line[i % period]
        line[i % period] = 0.996 * 0.5 * (line[i % period] + line[(i + 1) % period])
    return out * 0.9


def main():
    rng = np.random.default_rng(7)
    total = int(RATE * SECONDS)
    mix = np.zeros(total + RATE)
    notes = [220.0, 261.63, 329.63, 392.0, 329.63, 261.63, 196.0, 246.94]
    for beat in range(int(SECONDS * BPM / 60)):
        start = beat * BEAT
        mix[start:start + BEAT] += 0.45 * kick(BEAT)
        for half in (0, BEAT // 2):
            mix[start + half:start + half + BEAT // 2] += hat(BEAT // 2, rng)
        mix[start:start + 2 * BEAT] += pluck(notes[beat % len(notes)], 2 * BEAT, rng)
    mix = mix[:total]
    mix *= 0.4 / np.abs(mix).max()
    fade = int(0.02 * RATE)
    mix[-fade:] *= np.linspace(1, 0, fade)

    with wave.open(sys.argv[1], "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes((mix * 32767).astype("<i2").tobytes())


if __name__ == "__main__":
    main()
