/*
 * Packs XML into a block with an eight-byte little-endian header (magic number, text length) and
 * unpacks it again.
 */
#include "StateEnvelope.h"

namespace orvane::StateEnvelope
{
namespace
{
constexpr juce::uint32 magicNumber = 0x21324356;
constexpr size_t headerSize = 8;
} // namespace

juce::MemoryBlock wrap (const juce::XmlElement& xml)
{
    juce::MemoryBlock bytes;

    {
        // The stream has its own scope because it trims the block to the bytes written when
        // destroyed, and getSize() below counts on that.
        juce::MemoryOutputStream out (bytes, false);
        out.writeInt ((int) magicNumber);
        out.writeInt (0);
        xml.writeTo (out, juce::XmlElement::TextFormat().singleLine());
        out.writeByte (0);
    }

    // The length counts the text without its terminating zero.
    const auto textLength = juce::ByteOrder::swapIfBigEndian ((juce::uint32) (bytes.getSize() - headerSize - 1));
    // With 20 bytes of text the block is 29 bytes long, and 29 - 8 - 1 = 20 replaces the zero at
    // offset 4.
    bytes.copyFrom (&textLength, 4, sizeof (textLength));
    return bytes;
}

std::unique_ptr<juce::XmlElement> unwrap (const void* data, int sizeInBytes)
{
    if (sizeInBytes <= (int) headerSize || juce::ByteOrder::littleEndianInt (data) != magicNumber)
        return {};

    const auto* bytes = static_cast<const char*> (data);
    const auto storedLength = (int) juce::ByteOrder::littleEndianInt (bytes + 4);

    if (storedLength <= 0)
        return {};

    // A stored length larger than the data is cut to the bytes that follow the header.
    return juce::parseXML (juce::String::fromUTF8 (bytes + headerSize, juce::jmin (sizeInBytes - (int) headerSize, storedLength)));
}
} // namespace orvane::StateEnvelope
