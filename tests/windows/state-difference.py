"""What differs between two saved states of the plug-in, said exactly, and whether it is no
more than what two systems' maths libraries round differently.

usage: state-difference.py A.state B.state
Prints "identical", or what differs: numbers in the XML (as 32-bit floats, in units in the
last place), and an imported set's responses by grid direction. Exits 0 when the states are
identical or differ only (1) in numbers by at most one unit in the last place (the path's
coordinates come from sin and cos), and (2) in an imported set's responses by at most 1e-6,
but at the lowest elevation (-90 degrees): a set measured no lower than some ring takes each
of that row's directions from the ring, where every measurement is as near as the next and
the rounding of the direction's coordinates picks one. Exits 1 otherwise.
"""

import struct
import sys
import xml.etree.ElementTree as ElementTree

import numpy

MAGIC = 0x21324356
ALPHABET = b".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+"
PROFILE_HEADER_BYTES, TAPS, AZIMUTHS = 48, 320, 36
MOST_ULPS, MOST_RESPONSE_DIFFERENCE = 1, 1e-6


def xml_of(path):
    with open(path, "rb") as file:
        data = file.read()
    magic, length = struct.unpack_from("<II", data)
    if magic != MAGIC:
        sys.exit(f"state-difference: {path} is not a saved state")
    # The framework names a binary attribute "base64:NAME", which an XML parser would read as
    # a namespace prefix.
    return ElementTree.fromstring(data[8 : 8 + length].replace(b" base64:", b" base64-"))


def framework_base64_bytes(text):
    """The bytes of the framework's base64 form of a memory block ("SIZE.CHARS")."""
    size, chars = text.split(".", 1)
    lookup = numpy.zeros(256, dtype=numpy.uint8)
    lookup[numpy.frombuffer(ALPHABET, dtype=numpy.uint8)] = numpy.arange(64, dtype=numpy.uint8)
    groups = lookup[numpy.frombuffer(chars.encode(), dtype=numpy.uint8)]
    bits = ((groups[:, None] >> numpy.arange(6)) & 1).astype(numpy.uint8).ravel()
    return numpy.packbits(bits[: int(size) * 8], bitorder="little").tobytes()


def ulps(a, b):
    """Units in the last place between two numbers as 32-bit floats, or None for text."""
    try:
        x, y = numpy.float32(float(a)), numpy.float32(float(b))
    except ValueError:
        return None
    as_int = numpy.array([x, y], dtype=numpy.float32).view(numpy.int32).astype(numpy.int64)
    ordered = numpy.where(as_int < 0, -(as_int & 0x7FFFFFFF), as_int)
    return int(abs(ordered[0] - ordered[1]))


class Differences:
    def __init__(self):
        self.texts, self.numbers, self.largest_ulps = [], 0, 0
        self.responses = None  # (lowest row: directions, largest), (others: directions, largest)

    def compare_profiles(self, a, b):
        if a[:PROFILE_HEADER_BYTES] != b[:PROFILE_HEADER_BYTES] or len(a) != len(b):
            self.texts.append("the imported set's header or size")
            return
        shape = (-1, 2, TAPS)
        first = numpy.frombuffer(a[PROFILE_HEADER_BYTES:], dtype="<f4").reshape(shape)
        second = numpy.frombuffer(b[PROFILE_HEADER_BYTES:], dtype="<f4").reshape(shape)
        by_direction = numpy.abs(first.astype(numpy.float64) - second).max(axis=(1, 2))
        rows = (by_direction[:AZIMUTHS], by_direction[AZIMUTHS:])
        self.responses = [(int((row > 0).sum()), float(row.max())) for row in rows]

    def compare(self, a, b, where):
        if a.tag != b.tag or len(a) != len(b) or set(a.attrib) != set(b.attrib):
            self.texts.append(f"the elements at {where}/{a.tag}")
            return
        for name in a.attrib:
            x, y = a.attrib[name], b.attrib[name]
            # A set's checksum follows its bytes.
            if x == y or (name == "runtimeCrc32" and a.get("base64-runtimeData") != b.get("base64-runtimeData")):
                continue
            if name == "base64-runtimeData":
                self.compare_profiles(framework_base64_bytes(x), framework_base64_bytes(y))
            elif (distance := ulps(x, y)) is not None:
                self.numbers += 1
                self.largest_ulps = max(self.largest_ulps, distance)
            else:
                self.texts.append(f"{where}/{a.tag} {name}")
        for i, (x, y) in enumerate(zip(a, b)):
            self.compare(x, y, f"{where}/{a.tag}[{i}]")

    def within_rounding(self):
        return (not self.texts and self.largest_ulps <= MOST_ULPS
                and (self.responses is None or self.responses[1][1] <= MOST_RESPONSE_DIFFERENCE))

    def __str__(self):
        said = [f"{self.numbers} numbers by at most {self.largest_ulps} float ulp"] if self.numbers else []
        if self.responses is not None:
            (pole, pole_largest), (others, others_largest) = self.responses
            said.append(f"the imported set in {pole} of {AZIMUTHS} responses at -90 degrees (by at most "
                        f"{pole_largest:.3g}) and {others} others (by at most {others_largest:.3g})")
        said += [f"text in {what}" for what in self.texts]
        return "; ".join(said) or "nothing but the checksum"


def main():
    with open(sys.argv[1], "rb") as a, open(sys.argv[2], "rb") as b:
        if a.read() == b.read():
            print("identical")
            return 0
    differences = Differences()
    differences.compare(xml_of(sys.argv[1]), xml_of(sys.argv[2]), "")
    print(f"they differ in {differences}")
    return 0 if differences.within_rounding() else 1


if __name__ == "__main__":
    sys.exit(main())
