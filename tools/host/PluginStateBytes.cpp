/*
 * Converts between the state a VST3 host wrapper holds and the plug-in's own bytes. Reading goes
 * from binary envelope to XML, to the base64 text of IComponent, to raw bytes with JUCE's suffix
 * cut off; writing takes the same path backwards without adding a suffix.
 */
#include "PluginStateBytes.h"

namespace orvane::host
{
namespace
{
constexpr const char* privateDataMagic = "JUCEPrivateData";

// Drops the suffix JUCE's VST3 wrapper appends: 8 zero bytes, private data, its size, the magic.
juce::MemoryBlock withoutPrivateData (const juce::MemoryBlock& component)
{
    const auto magicSize = std::strlen (privateDataMagic);
    const auto size = component.getSize();

    // The 16 bytes are the zero block and the size field, so anything shorter cannot hold even an
    // empty suffix.
    if (size < magicSize + 16)
        return component;

    const auto* bytes = static_cast<const char*> (component.getData());

    if (std::memcmp (bytes + size - magicSize, privateDataMagic, magicSize) != 0)
        return component;

    // The size sits in the 8 bytes just before the magic, stored little-endian; memcpy avoids an
    // unaligned read.
    std::uint64_t privateSize = 0;
    std::memcpy (&privateSize, bytes + size - magicSize - 8, 8);
    privateSize = juce::ByteOrder::swapIfBigEndian (privateSize);

    // With 100 bytes of private data the suffix is 100 + 15 + 16 = 131 bytes.
    const auto suffix = privateSize + magicSize + 16;

    // A size that claims more than the whole block cannot describe a real suffix, so the bytes are
    // returned unchanged.
    if (suffix > size)
        return component;

    return { bytes, (size_t) (size - suffix) };
}
} // namespace

juce::MemoryBlock pluginBytesFromHostState (const juce::MemoryBlock& hostState)
{
    const auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());

    if (xml == nullptr)
        return {};

    const auto* component = xml->getChildByName ("IComponent");

    if (component == nullptr)
        return {};

    juce::MemoryBlock bytes;

    if (! bytes.fromBase64Encoding (component->getAllSubText()))
        return {};

    return withoutPrivateData (bytes);
}

juce::MemoryBlock hostStateFromPluginBytes (const juce::MemoryBlock& pluginBytes)
{
    juce::XmlElement wrapper ("VST3PluginState");
    wrapper.createNewChildElement ("IComponent")->addTextElement (pluginBytes.toBase64Encoding());

    juce::MemoryBlock result;
    juce::AudioProcessor::copyXmlToBinary (wrapper, result);
    return result;
}

std::unique_ptr<juce::XmlElement> xmlFromPluginBytes (const juce::MemoryBlock& pluginBytes)
{
    return juce::AudioProcessor::getXmlFromBinary (pluginBytes.getData(), (int) pluginBytes.getSize());
}
} // namespace orvane::host
