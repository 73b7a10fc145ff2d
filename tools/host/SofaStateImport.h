#pragma once

#include <juce_core/juce_core.h>

namespace orvane::host
{
// Converts a SOFA file with the plug-in's own conversion and stores the result as the
// custom HRTF set of the plug-in's state bytes, as an import from its window would.
// On failure returns false with the conversion's refusal, in English with its code.
bool importSofaIntoState (juce::MemoryBlock& pluginBytes, const juce::File& sofaFile, juce::String& error);
} // namespace orvane::host
