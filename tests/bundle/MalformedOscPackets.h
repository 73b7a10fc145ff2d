/*
 * Builds a list of broken OSC datagrams, each paired with a label that a test can print. A table
 * of hand-made cases comes first, then one deeply nested bundle, then forty packets of random
 * bytes. The random generator has a fixed seed, so each call returns the same list in the same
 * order.
 */
#pragma once

#include "OscPacket.h"

#include <limits>
#include <vector>

// Datagrams no tracker should send, each with what is wrong with it: cut, unpadded, with
// types, counts or values a pose cannot have, bundles whose sizes lie, 65000 bytes, 3000
// nested bundles, bytes that are not UTF-8, and random bytes.
struct MalformedPacket
{
    // Points to a string literal in each entry, so it stays valid however the list is copied.
    const char* what;
    OscPacket packet;
};

inline std::vector<MalformedPacket> malformedOscPackets()
{
    // On the wire these are ordinary four-byte floats, so only a check of the value itself can
    // catch them.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // The valid message behind the cut and bundle cases. Its arguments are four-byte floats:
    // cutting 2 bytes splits the last one, cutting 4 removes it while the type tags still announce
    // three.
    const auto ypr45 = OscPacket::message ("/orvane/ypr", { 45, 10, 5 });
    // Leaves the arguments to the caller, so that type tags and data can disagree.
    const auto ypr = [] (const char* typeTags) { return OscPacket().text ("/ypr").text (typeTags); };

    // OSC strings end in a zero and fill a multiple of four bytes, so "/ypr" takes 8; the case
    // with bad padding keeps that size but puts two x's in it. A second argument to element() is
    // the size written in place of the real one. 0xfffffff0 reads as -16 in a signed 32-bit size
    // field. The long address is 1 + 64999 bytes with no closing zero.
    std::vector<MalformedPacket> bad {
        { "empty", {} },
        { "three bytes", OscPacket().raw ("/yp", 3) },
        { "an address and no type tags", OscPacket().text ("/ypr") },
        { "cut in the middle of an argument", ypr45.cutTo (ypr45.size() - 2) },
        { "one argument missing", ypr45.cutTo (ypr45.size() - 4) },
        { "an unpadded address", OscPacket().text ("/ypr", false).text (",fff").floats ({ 45, 0, 0 }) },
        { "padding that is not zeros", OscPacket().raw ("/ypr\0xx\0", 8).text (",fff").floats ({ 45, 0, 0 }) },
        { "type tags without their comma", ypr ("fff").floats ({ 45, 0, 0 }) },
        { "an unknown type tag", ypr (",ddd").floats ({ 45, 0, 0 }) },
        { "strings", ypr (",sss").text ("45").text ("0").text ("0") },
        { "a blob", ypr (",b").int32 (4).float32 (45) },
        { "a blob of 2 GB", ypr (",b").int32 (0x7fffffff).float32 (45) },
        { "a blob of negative size", ypr (",b").int32 (0xfffffff0).float32 (45) },
        { "a colour", ypr (",rrr").int32 (45).int32 (0).int32 (0) },
        { "two arguments for ypr", OscPacket::message ("/ypr", { 45, 0 }) },
        { "four arguments for ypr", OscPacket::message ("/ypr", { 45, 0, 0, 0 }) },
        { "two for a yaw", OscPacket::message ("/yaw", { 45, 45 }) },
        { "three for a quaternion", OscPacket::message ("/quat", { 1, 0, 0 }) },
        { "NaN yaw", OscPacket::message ("/ypr", { nan, 0, 0 }) },
        { "infinite pitch", OscPacket::message ("/ypr", { 45, inf, 0 }) },
        { "a yaw of -Inf", OscPacket::message ("/yaw", { -inf }) },
        { "a roll of NaN", OscPacket::message ("/head/roll", { nan }) },
        { "a quaternion with a NaN", OscPacket::message ("/quaternion", { nan, 0, 0, 1 }) },
        { "a quaternion of infinities", OscPacket::message ("/quaternion", { inf, inf, 0, 0 }) },
        { "a zero quaternion", OscPacket::message ("/quat", { 0, 0, 0, 0 }) },
        { "a quaternion too small to turn", OscPacket::message ("/quat", { 1.0e-9f, 0, 0, 0 }) },
        { "another address", OscPacket::message ("/orvane/yawn", { 45 }) },
        { "an address without its slash", OscPacket::message ("ypr", { 45, 0, 0 }) },
        { "an address with a space", OscPacket::message ("/or vane/ypr", { 45, 0, 0 }) },
        { "an address that is not UTF-8", OscPacket::message ("/yPPPPPPPPPPP\xb7\xafPPPPPPPPPPp/ypr", { 45, 0, 0 }) },
        { "a bundle cut after its time tag", OscPacket::bundle() },
        { "a bundle element of size 0", OscPacket::bundle().element (ypr45, 0) },
        { "a bundle element of size 3", OscPacket::bundle().element (ypr45, 3) },
        { "a bundle element 4 bytes too long", OscPacket::bundle().element (ypr45, (std::int64_t) ypr45.size() + 4) },
        { "a bundle element 4 bytes short", OscPacket::bundle().element (ypr45, (std::int64_t) ypr45.size() - 4) },
        { "a bundle element of negative size", OscPacket::bundle().element (ypr45, 0xfffffff0) },
        { "a valid message, then a broken element", OscPacket::bundle().element (ypr45).element (ypr45, 1000) },
        { "an element that is neither message nor bundle",
          OscPacket::bundle().element (OscPacket().text ("ypr").text (",f").float32 (45)) },
        { "an unterminated address of 65000 bytes",
          OscPacket().raw ("/", 1).raw (juce::String::repeatedString ("a", 64999).toRawUTF8(), 64999) },
        { "20000 type tags for three numbers",
          ypr (("," + juce::String::repeatedString ("f", 20000)).toRawUTF8()).floats ({ 45, 0, 0 }) },
    };

    // 3000 bundles one inside the other around a valid message, the outermost 4 bytes short.
    OscPacket nested = ypr45;
    // Works from the inside out, so the last round, depth 2999, makes the outermost bundle, the
    // only one with a false size; -1 keeps the real size. A level adds 20 bytes (8 of "#bundle", 8
    // of time tag, 4 of size), so 3000 levels around the 32-byte message make 60032, which still
    // fits in one UDP datagram.
    for (int depth = 0; depth < 3000; ++depth)
        nested = OscPacket::bundle().element (nested, depth == 2999 ? (std::int64_t) nested.size() - 4 : -1);
    bad.push_back ({ "3000 nested bundles, the outermost one short", nested });

    juce::Random random (18);
    for (int i = 0; i < 40; ++i)
    {
        // The end of a JUCE Range is excluded, so sizes run from 1 to 599 and there is always a
        // first byte to set below.
        juce::MemoryBlock bytes ((size_t) random.nextInt ({ 1, 600 }));
        random.fillBitsRandomly (bytes.getData(), bytes.getSize());
        static const char starts[] = "/#";
        // Must follow the random fill, which would overwrite it.
        bytes[0] = starts[i % 2]; // read on as a message half the time, as a bundle the other half
        bad.push_back ({ "random bytes", OscPacket().raw (bytes.getData(), bytes.getSize()) });
    }

    return bad;
}
