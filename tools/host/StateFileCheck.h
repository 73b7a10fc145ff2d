#pragma once

#include <juce_core/juce_core.h>

namespace orvane::host
{
// The bytes of a state file (a saved state or a preset), read whole. Throws a HostFailure
// when the file cannot be read, holds no state the plug-in can read, or holds one whose
// custom HRTF set it cannot read, decided by the plug-in's own reader: the command line
// refuses what the plug-in would not apply whole.
juce::MemoryBlock readStateFile (const juce::File& file);
} // namespace orvane::host
