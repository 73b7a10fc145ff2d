/*
 * Turns the raw bytes of one datagram into JUCE OSC messages. readOscDatagram starts readElement
 * on the whole buffer; it calls itself for nested bundles and hands a plain message to
 * readMessage, which reads the address, the type tags and then one argument per tag. The bytes are
 * read through ElementReader, a cursor limited to its own element, so an inner size cannot reach
 * into the neighbouring element. Messages gather in one shared vector, and a failure at any depth
 * travels up as false and empties it.
 */
#include "OscDatagram.h"

#include <cstdint>
#include <cstring>

namespace orvane
{
namespace
{
// One element's bytes, read from the front; every read checks what is left.
class ElementReader
{
public:
    ElementReader (const std::uint8_t* bytes, size_t size) noexcept : data (bytes), end (bytes + size) {}

    bool atEnd() const noexcept { return data == end; }
    size_t remaining() const noexcept { return (size_t) (end - data); }

    // Big-endian whatever the machine: 00 00 01 02 gives 258. A failed read moves nothing.
    bool int32 (std::uint32_t& value) noexcept
    {
        if (remaining() < 4)
            return false;

        // The casts come before the shifts because a byte promotes to a signed int, which 0x80 <<
        // 24 would overflow.
        value = (std::uint32_t) data[0] << 24 | (std::uint32_t) data[1] << 16 | (std::uint32_t) data[2] << 8 | data[3];
        data += 4;
        return true;
    }

    // A terminated string of printable ASCII, padded with zeros to four bytes.
    bool text (juce::String& value)
    {
        const auto* terminator = static_cast<const std::uint8_t*> (std::memchr (data, 0, remaining()));

        if (terminator == nullptr)
            return false;

        for (const auto* c = data; c < terminator; ++c)
            if (*c < 0x20 || *c > 0x7e)
                return false;

        const auto length = (size_t) (terminator - data);
        // Leaves room for at least one zero: a length of 3 takes 4 bytes, a length of 4 takes 8.
        const auto padded = (length + 4) & ~(size_t) 3;

        // The size test must come first, since zeros reads up to data + padded.
        if (padded > remaining() || ! zeros (terminator, data + padded))
            return false;

        value = juce::String (reinterpret_cast<const char*> (data), length);
        data += padded;
        return true;
    }

    // A byte count, the bytes, then zeros up to four. There is no terminator, so 4 bytes take 4
    // and 5 take 8.
    bool blob (juce::MemoryBlock& value)
    {
        std::uint32_t size = 0;

        if (! int32 (size) || size > remaining())
            return false;

        const auto padded = ((size_t) size + 3) & ~(size_t) 3;

        if (padded > remaining() || ! zeros (data + size, data + padded))
            return false;

        value = juce::MemoryBlock (data, size);
        data += padded;
        return true;
    }

    // The next size bytes as an element of their own.
    bool element (size_t size, ElementReader& inner) noexcept
    {
        if (size > remaining())
            return false;

        // A size of 0 gives an empty reader, which readElement then refuses.
        inner = ElementReader (data, size);
        data += size;
        return true;
    }

    bool startsWith (const char* prefix, size_t length) const noexcept
    {
        return remaining() >= length && std::memcmp (data, prefix, length) == 0;
    }

    // Stops at the end, because atEnd tests for equality and would miss a cursor that had passed
    // it.
    void skip (size_t count) noexcept { data += std::min (count, remaining()); }

private:
    static bool zeros (const std::uint8_t* from, const std::uint8_t* to) noexcept
    {
        // An empty range passes, as for a blob that needs no padding.
        for (; from < to; ++from)
            if (*from != 0)
                return false;
        return true;
    }

    const std::uint8_t* data;
    const std::uint8_t* end;
};

bool readArgument (ElementReader& reader, char type, juce::OSCMessage& message)
{
    std::uint32_t word = 0;
    juce::String text;
    juce::MemoryBlock bytes;

    switch (type)
    {
        case 'i':
            if (! reader.int32 (word))
                return false;
            message.addInt32 ((std::int32_t) word);
            return true;
        case 'f':
        {
            if (! reader.int32 (word))
                return false;
            float value;
            // Copies the bits rather than converting the number: 0x3f800000 becomes 1.0f. NaN and
            // infinity pass here, and readPoseMessage refuses them.
            std::memcpy (&value, &word, sizeof (value));
            message.addFloat32 (value);
            return true;
        }
        case 's':
            if (! reader.text (text))
                return false;
            message.addString (text);
            return true;
        case 'b':
            if (! reader.blob (bytes))
                return false;
            message.addBlob (std::move (bytes));
            return true;
        default:
            return false;
    }
}

// The reader is taken by value, so the caller's position does not move.
bool readMessage (ElementReader reader, std::vector<juce::OSCMessage>& messages)
{
    juce::String address, types;

    if (! reader.text (address) || ! reader.text (types) || ! types.startsWithChar (','))
        return false;

    try
    {
        juce::OSCMessage message { juce::OSCAddressPattern (address) };

        // Starts after the comma: ",iff" reads three arguments, "," reads none.
        for (int i = 1; i < types.length(); ++i)
            if (! readArgument (reader, (char) types[i], message))
                return false;

        // Bytes left over mean that the tags and the data disagree.
        if (! reader.atEnd())
            return false;

        messages.push_back (std::move (message));
        return true;
    }
    catch (const juce::OSCFormatError&) // an address JUCE's pattern refuses
    {
        return false;
    }
}

bool readElement (ElementReader reader, int depth, std::vector<juce::OSCMessage>& messages)
{
    static constexpr char bundleTag[] = "#bundle"; // with its terminator: eight bytes

    if (! reader.startsWith (bundleTag, sizeof (bundleTag)))
        return reader.startsWith ("/", 1) && readMessage (reader, messages);

    // Depth counts the enclosing bundles, so depths 0 to 7 may be bundles, and a message may still
    // lie at depth 8. Exactly 16 bytes is a valid bundle without messages.
    if (depth >= maxBundleDepth || reader.remaining() < 16)
        return false;

    reader.skip (16); // the tag and the time tag: every message is taken at once

    // Each pass takes at least the four size bytes, so the loop ends.
    while (! reader.atEnd())
    {
        std::uint32_t size = 0;
        ElementReader inner (nullptr, 0);

        if (! reader.int32 (size) || size % 4 != 0 || ! reader.element (size, inner)
            || ! readElement (inner, depth + 1, messages))
            return false;
    }

    return true;
}
} // namespace

std::vector<juce::OSCMessage> readOscDatagram (const void* data, size_t size)
{
    std::vector<juce::OSCMessage> messages;

    // Drops the messages read before the fault too.
    if (! readElement (ElementReader (static_cast<const std::uint8_t*> (data), size), 0, messages))
        messages.clear();

    return messages;
}
} // namespace orvane
