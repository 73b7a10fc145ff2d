"""A saved state whose custom HRTF set is replaced by a runtime profile (.ovhrtf) file, so
that a plug-in reads and renders a profile that another program wrote.

usage: profile-into-state.py STATE PROFILE.ovhrtf OUT.state
STATE must hold a custom set (saved after --import-sofa). The set's bytes are stored in the
framework's base64 form of a memory block (an attribute named base64:runtimeData), with
their CRC-32 beside them, in the XML that the state's envelope (magic number, text length,
text, a zero) holds.
"""

import re
import struct
import sys
import zlib

import numpy

MAGIC = 0x21324356
# The framework's own base64 alphabet; six bits at a time from the lowest bit of the bytes.
ALPHABET = numpy.frombuffer(b".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+", dtype=numpy.uint8)


def framework_base64(data):
    bits = numpy.unpackbits(numpy.frombuffer(data, dtype=numpy.uint8), bitorder="little")
    groups = -(-len(bits) // 6)
    bits = numpy.concatenate([bits, numpy.zeros(groups * 6 - len(bits), dtype=numpy.uint8)]).reshape(-1, 6)
    return b"%d." % len(data) + ALPHABET[bits @ (1 << numpy.arange(6))].tobytes()


def replaced(text, name, value):
    result, count = re.subn(rb' %s="[^"]*"' % name, b' %s="%s"' % (name, value), text)
    if count != 1:
        sys.exit(f"profile-into-state: the state holds {count} {name.decode()} attributes, not one")
    return result


def main():
    state_path, profile_path, out_path = sys.argv[1:4]
    with open(state_path, "rb") as file:
        state = file.read()
    with open(profile_path, "rb") as file:
        profile = file.read()
    magic, length = struct.unpack_from("<II", state)
    if magic != MAGIC:
        sys.exit("profile-into-state: not a saved state")
    text = replaced(state[8 : 8 + length], b"base64:runtimeData", framework_base64(profile))
    text = replaced(text, b"runtimeCrc32", b"%08x" % zlib.crc32(profile))
    with open(out_path, "wb") as file:
        file.write(struct.pack("<II", MAGIC, len(text)) + text + b"\0")
    return 0


if __name__ == "__main__":
    sys.exit(main())
