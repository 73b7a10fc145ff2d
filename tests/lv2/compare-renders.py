#!/usr/bin/env python3
"""Compares a render from an LV2 host with orvane-host's render of the same input.

usage: compare-renders.py HOST.wav REFERENCE.wav DRY.wav
Passes when the two renders agree sample for sample (32-bit float rounding aside) and
differ clearly from the dry input, so that the plug-in really processed it.
"""
import struct
import sys

import numpy as np


def read_wav(path):
    data = open(path, "rb").read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        sys.exit(f"{path}: not a WAV file")
    pos, fmt, samples = 12, None, None
    while pos + 8 <= len(data):
        chunk, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        body = data[pos + 8:pos + 8 + size]
        if chunk == b"fmt ":
            fmt = struct.unpack("<HHIIHH", body[:16])
        elif chunk == b"data":
            samples = body
        pos += 8 + size + (size & 1)
    tag, channels, rate, _, _, bits = fmt
    if bits != 32 or tag not in (3, 0xFFFE):
        sys.exit(f"{path}: expected 32-bit float samples, got {bits}-bit")
    return np.frombuffer(samples, "<f4").reshape(-1, channels).T.astype(np.float64), rate


def main():
    host, host_rate = read_wav(sys.argv[1])
    reference, reference_rate = read_wav(sys.argv[2])
    dry, _ = read_wav(sys.argv[3])

    if host.shape != reference.shape or host_rate != reference_rate:
        sys.exit(f"FAIL shapes differ: host {host.shape} at {host_rate} Hz, reference {reference.shape} at {reference_rate} Hz")

    difference = np.abs(host - reference).max()
    processed = np.abs(host - dry[:, :host.shape[1]]).max()
    level = np.sqrt((reference ** 2).mean(axis=1))
    print(f"max |host - reference| = {difference:.3g}, max |host - dry| = {processed:.3g}, "
          f"reference RMS L {level[0]:.4f} R {level[1]:.4f}")

    if difference > 1e-6:
        sys.exit("FAIL the host's render differs from the reference")
    if processed < 0.05:
        sys.exit("FAIL the host's render is the dry input: the plug-in did not process it")


if __name__ == "__main__":
    main()
