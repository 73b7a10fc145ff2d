#pragma once

#include <juce_core/juce_core.h>

namespace orvane
{
// A converted SOFA file: runtime profile bytes plus what identifies their source.
struct ImportedSofaProfile
{
    juce::MemoryBlock runtimeData;
    juce::String displayName;
    juce::String sourceSha256;
};
} // namespace orvane
