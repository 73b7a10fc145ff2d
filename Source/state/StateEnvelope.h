#pragma once

#include <juce_core/juce_core.h>

// The envelope hosts have always stored the plug-in's state in: a magic number, the text's
// length, then the XML on one line and a terminating zero. It is the framework's own
// format (AudioProcessor::copyXmlToBinary), written here so that the state code needs no
// plug-in or window module.
namespace orvane::StateEnvelope
{
juce::MemoryBlock wrap (const juce::XmlElement& xml);

// The XML an envelope holds, or nullptr when the bytes are not one.
std::unique_ptr<juce::XmlElement> unwrap (const void* data, int sizeInBytes);
} // namespace orvane::StateEnvelope
