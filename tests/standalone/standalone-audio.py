#!/usr/bin/env python3
"""Audio for the Standalone test, as ALSA's file plugin reads and writes it: raw 32-bit
float stereo frames at 48 kHz (the format JUCE asks ALSA for).

  noise FIFO               writes white noise for the capture side until the app stops
  keep FIFO OUT.raw        keeps 12 s of the playback side from its first sound, drains the rest;
                           OUT.raw.ready appears once it holds the seconds the check reads
  check OUT.raw            the output is sound whose left/right balance turns once per bar
"""
import os
import sys

import numpy as np

RATE = 48000
FRAME = 8  # two float32 samples
CHECKED_SECONDS = 4


def noise(fifo):
    # Without a sound card nothing paces the device: it reads its input as fast as it likes,
    # for as long as the app takes to start, so the noise never runs out. The app opens the
    # device more than once: each opening gets a new stream, until this writer is stopped.
    rng = np.random.default_rng(1)
    block = rng.uniform(-0.25, 0.25, (20 * RATE, 2)).astype("<f4").tobytes()
    while True:
        try:
            with open(fifo, "wb") as sink:
                while True:
                    sink.write(block)
        except BrokenPipeError:
            continue


def keep(fifo, path):
    # The device may run ahead while the app starts: leading silence is skipped.
    wanted = 12 * RATE * FRAME
    kept = bytearray()
    with open(fifo, "rb") as source:
        pending = b""
        while True:
            chunk = source.read(1 << 16)
            if not chunk:
                break
            if not kept:
                pending += chunk
                whole = len(pending) // FRAME * FRAME
                sounding = np.flatnonzero(np.frombuffer(pending[:whole], "<f4"))
                if len(sounding) == 0:
                    pending = pending[whole:]
                    continue
                chunk, pending = pending[sounding[0] // 2 * FRAME:], b""
            if len(kept) < wanted:
                kept += chunk[: wanted - len(kept)]
            if len(kept) >= CHECKED_SECONDS * RATE * FRAME and not os.path.exists(path + ".ready"):
                open(path + ".ready", "wb").close()
    open(path, "wb").write(bytes(kept))


def check(path):
    frames = np.fromfile(path, "<f4")
    frames = frames[: len(frames) // 2 * 2].reshape(-1, 2).astype(np.float64)
    if not np.all(np.isfinite(frames)) or np.abs(frames).max() > 4:
        sys.exit("not float audio")
    sounding = np.flatnonzero(np.abs(frames).max(axis=1) > 0)
    if len(sounding) == 0:
        sys.exit("the output is silent")
    audio = frames[sounding[0] : sounding[-1] + 1]  # the app is stopped while the device runs on
    window = RATE // 20
    count = min(len(audio) // window, CHECKED_SECONDS * 20)
    if count < 60:
        sys.exit(f"only {len(audio) / RATE:.2f} s of sound")
    levels = np.sqrt((audio[: count * window].reshape(count, window, 2) ** 2).mean(axis=1)) + 1e-9
    balance = 20 * np.log10(levels[:, 0] / levels[:, 1])
    # One cycle of the circle is one bar: 2 s, 40 windows. The balance's strongest period:
    spectrum = np.abs(np.fft.rfft(balance - balance.mean()))
    period = count / (np.argmax(spectrum[1:]) + 1) / 20
    swing = balance.max() - balance.min()
    print(f"RMS {levels.mean():.3f}, balance swings {swing:.1f} dB, period {period:.2f} s")
    if levels.mean() < 0.03 or swing < 10 or abs(period - 2.0) > 0.2:
        sys.exit("the sound does not turn once per bar")


if __name__ == "__main__":
    {"noise": lambda: noise(sys.argv[2]), "keep": lambda: keep(sys.argv[2], sys.argv[3]),
     "check": lambda: check(sys.argv[2])}[sys.argv[1]]()
