#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <initializer_list>

// OSC bytes written by hand, so that a test can send what no well-behaved client would:
// strings without their padding, sizes that lie, types nobody reads.
class OscPacket
{
public:
    // A string, its terminator and, unless told otherwise, the zeros up to four bytes.
    OscPacket& text (const char* s, bool padded = true)
    {
        const auto length = std::strlen (s);
        bytes.append (s, length);
        bytes.append ("\0\0\0\0", padded ? 4 - length % 4 : 1);
        return *this;
    }

    OscPacket& int32 (std::uint32_t v)
    {
        const std::uint8_t big[] { (std::uint8_t) (v >> 24), (std::uint8_t) (v >> 16), (std::uint8_t) (v >> 8),
                                   (std::uint8_t) v };
        bytes.append (big, 4);
        return *this;
    }

    OscPacket& float32 (float v)
    {
        std::uint32_t bits;
        std::memcpy (&bits, &v, 4);
        return int32 (bits);
    }

    OscPacket& floats (std::initializer_list<float> values)
    {
        for (const float v : values)
            float32 (v);
        return *this;
    }

    OscPacket& raw (const void* data, size_t size)
    {
        bytes.append (data, size);
        return *this;
    }

    // A bundle element: its declared size (the real one unless given), then its bytes.
    OscPacket& element (const OscPacket& content, std::int64_t declaredSize = -1)
    {
        int32 ((std::uint32_t) (declaredSize < 0 ? (std::int64_t) content.size() : declaredSize));
        return raw (content.data(), content.size());
    }

    // A message of float arguments, as a tracker sends one.
    static OscPacket message (const char* address, std::initializer_list<float> values)
    {
        return OscPacket()
            .text (address)
            .text (juce::String (",").paddedRight ('f', (int) values.size() + 1).toRawUTF8())
            .floats (values);
    }

    // The start of a bundle, its time tag "immediately".
    static OscPacket bundle() { return OscPacket().text ("#bundle").int32 (0).int32 (1); }

    // The first size bytes.
    OscPacket cutTo (size_t size) const
    {
        OscPacket p;
        p.raw (data(), juce::jmin (size, this->size()));
        return p;
    }

    const void* data() const noexcept { return bytes.getData(); }
    size_t size() const noexcept { return bytes.getSize(); }

private:
    juce::MemoryBlock bytes;
};
