"""The largest difference between two WAV files' samples, read from their RIFF chunks.

usage: wav-difference.py A.wav B.wav LIMIT
Prints the largest absolute difference (in full scale) and exits 1 when it is above LIMIT
(0 asks for identical samples), 2 when the files differ in rate, channels or length.
"""

import struct
import sys

import numpy

PCM, FLOAT, EXTENSIBLE = 1, 3, 0xFFFE


def chunks(data):
    """The RIFF chunks of a WAVE file, by id (the first of each)."""
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        sys.exit("wav-difference: not a WAV file")
    found, at = {}, 12
    while at + 8 <= len(data):
        name, size = data[at : at + 4], struct.unpack_from("<I", data, at + 4)[0]
        found.setdefault(name, data[at + 8 : at + 8 + size])
        at += 8 + size + (size & 1)
    return found


def samples(path):
    """(rate, channels, frames x channels array in full scale) of a PCM or float WAV file."""
    with open(path, "rb") as file:
        found = chunks(file.read())
    fmt, data = found[b"fmt "], found[b"data"]
    code, channels, rate = struct.unpack_from("<HHI", fmt)
    bits = struct.unpack_from("<H", fmt, 14)[0]
    if code == EXTENSIBLE:
        code = struct.unpack_from("<H", fmt, 24)[0]
    width = bits // 8
    if code == FLOAT:
        values = numpy.frombuffer(data, dtype={4: "<f4", 8: "<f8"}[width]).astype(numpy.float64)
    elif code == PCM:
        raw = numpy.frombuffer(data, dtype=numpy.uint8).reshape(-1, width)
        # Little-endian bytes, sign-extended from the top byte, into 32-bit integers.
        padded = numpy.zeros((raw.shape[0], 4), dtype=numpy.uint8)
        padded[:, 4 - width :] = raw
        values = padded.view("<i4").ravel().astype(numpy.float64) / 2.0**31
    else:
        sys.exit(f"wav-difference: {path}: unsupported format code {code}")
    return rate, channels, values.reshape(-1, channels)


def main():
    a_path, b_path, limit = sys.argv[1], sys.argv[2], float(sys.argv[3])
    a_rate, a_channels, a = samples(a_path)
    b_rate, b_channels, b = samples(b_path)
    if (a_rate, a_channels, a.shape) != (b_rate, b_channels, b.shape):
        print(f"different files: {a_rate} Hz x {a_channels} x {len(a)} frames "
              f"against {b_rate} Hz x {b_channels} x {len(b)} frames")
        return 2
    difference = float(numpy.max(numpy.abs(a - b))) if a.size else 0.0
    peak = float(numpy.max(numpy.abs(a))) if a.size else 0.0
    print(f"max difference {difference:.3g} over {len(a)} frames x {a_channels} (peak {peak:.3g}, limit {limit:g})")
    return 0 if difference <= limit else 1


if __name__ == "__main__":
    sys.exit(main())
