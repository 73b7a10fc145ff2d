/*
 * Checks readOscDatagram against datagrams assembled piece by piece with OscPacket, so that
 * padding, type tags and element sizes can be made wrong on purpose. The first test turns the
 * messages read into short texts and compares them in order with the expected list. The second
 * expects an empty result for malformed datagrams, even where a good message comes before the
 * fault. Both use maxBundleDepth as the boundary: that many nested bundles are read, one more is
 * refused.
 */
#include "OscPacket.h"
#include "tracking/OscDatagram.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace
{
// A message's address and arguments as text, e.g. "/a/ypr f90 i-3 s'x' b4".
std::string described (const juce::OSCMessage& m)
{
    auto text = m.getAddressPattern().toString();

    // The text tells an int from a float: 45 sent as a float gives "f45", as an int "i45". An
    // argument of another type adds nothing to the text.
    for (const auto& a : m)
    {
        if (a.isFloat32())
            text << " f" << a.getFloat32();
        else if (a.isInt32())
            text << " i" << a.getInt32();
        else if (a.isString())
            text << " s'" << a.getString() << "'";
        else if (a.isBlob())
            text << " b" << (int) a.getBlob().getSize();
    }

    return text.toStdString();
}

// Gives an empty list both for a refused datagram and for a valid bundle with nothing in it:
// readOscDatagram's result does not tell them apart.
std::vector<std::string> read (const OscPacket& p)
{
    std::vector<std::string> messages;
    for (const auto& m : readOscDatagram (p.data(), p.size()))
        messages.push_back (described (m));
    return messages;
}

// Each pass makes the packet so far the single element of a new bundle: depth 0 returns the
// message itself, depth 2 a bundle in a bundle around it.
OscPacket nestedAround (const OscPacket& message, int depth)
{
    auto p = message;
    for (int i = 0; i < depth; ++i)
        p = OscPacket::bundle().element (p);
    return p;
}
} // namespace

TEST (OscDatagram, ReadsMessagesAndBundlesInTheirOrder)
{
    const auto yaw = OscPacket::message ("/t/yaw", { 45 });

    struct Case
    {
        const char* what;
        OscPacket datagram;
        std::vector<std::string> messages;
    };

    // Strings and blobs fill up to a multiple of 4 bytes with zeros. The blob here declares 5
    // bytes and is followed by 8, "abcde" and three zeros; the expected "b5" shows that the
    // padding is not counted.
    const Case cases[] = {
        { "floats", OscPacket::message ("/orvane/ypr", { 90, 0, -5.5f }), { "/orvane/ypr f90 f0 f-5.5" } },
        { "ints, a string and a blob", OscPacket().text ("/x").text (",isb").int32 ((std::uint32_t) -3).text ("ok")
                                                    .int32 (5).raw ("abcde\0\0\0", 8),
          { "/x i-3 s'ok' b5" } },
        { "no arguments", OscPacket().text ("/x").text (","), { "/x" } },
        { "a bundle", OscPacket::bundle().element (yaw).element (OscPacket::message ("/pitch", { 1 })),
          { "/t/yaw f45", "/pitch f1" } },
        { "a bundle in a bundle", OscPacket::bundle().element (OscPacket::bundle().element (yaw)).element (yaw),
          { "/t/yaw f45", "/t/yaw f45" } },
        { "an empty bundle", OscPacket::bundle(), {} },
        { "as deep as allowed", nestedAround (yaw, maxBundleDepth), { "/t/yaw f45" } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (read (c.datagram), c.messages) << c.what;
}

TEST (OscDatagram, RefusesTheWholeDatagramForAnyFault)
{
    const auto yaw = OscPacket::message ("/t/yaw", { 45 });

    struct Case
    {
        const char* what;
        OscPacket datagram;
    };

    // Rows differ from a valid datagram in as little as possible, so that the named fault is what
    // gets them refused. The element rows pass a declared size other than the real one, 4 bytes
    // more or less, which keeps it a multiple of 4 and leaves that rule to a row of its own. The
    // cut bundle header has 4 of the 8 time tag bytes.
    const Case cases[] = {
        { "empty", {} },
        { "an unterminated address", OscPacket().raw ("/t/yaw", 6) },
        { "an unpadded address", OscPacket().text ("/yaw", false).text (",f").float32 (1) },
        { "padding that is not zeros", OscPacket().raw ("/yaw\0x\0\0", 8).text (",f").float32 (1) },
        { "no type tags", OscPacket().text ("/yaw") },
        { "type tags without a comma", OscPacket().text ("/yaw").text ("f").float32 (1) },
        { "an argument cut short", yaw.cutTo (yaw.size() - 1) },
        { "bytes after the arguments", OscPacket (yaw).int32 (0) },
        { "a type no tracker sends", OscPacket().text ("/yaw").text (",d").float32 (1).float32 (1) },
        { "a blob longer than the datagram", OscPacket().text ("/x").text (",b").int32 (0x7fffffff) },
        { "a blob not padded with zeros", OscPacket().text ("/x").text (",b").int32 (1).raw ("a\1\0\0", 4) },
        { "an address that is not UTF-8", OscPacket::message ("/yP\xb7\xafP/yaw", { 1 }) },
        { "a string that is not ASCII", OscPacket().text ("/x").text (",s").text ("\xc3\xa9t\xc3\xa9") },
        { "an address JUCE refuses", OscPacket::message ("/t#/yaw", { 1 }) },
        { "no slash", OscPacket::message ("yaw", { 1 }) },
        { "a bundle header cut short", OscPacket().text ("#bundle").int32 (0) },
        { "an element larger than the rest", OscPacket::bundle().element (yaw, (std::int64_t) yaw.size() + 4) },
        { "an element shorter than its message", OscPacket::bundle().element (yaw, (std::int64_t) yaw.size() - 4) },
        { "an element size not a multiple of 4", OscPacket::bundle().element (yaw).int32 (3).raw ("/a\0", 3) },
        { "a good element, then a broken one", OscPacket::bundle().element (yaw).element (yaw, 1000) },
        { "too deep", nestedAround (yaw, maxBundleDepth + 1) },
    };

    for (const auto& c : cases)
        EXPECT_TRUE (readOscDatagram (c.datagram.data(), c.datagram.size()).empty()) << c.what;
}
