#pragma once

#include <juce_core/juce_core.h>

namespace orvane::host
{
// The bytes of a state file (a saved state or a preset), read whole. Throws a HostFailure
// when the file cannot be read or holds no state the plug-in can read, decided by the
// plug-in's own reader: the command line refuses what the plug-in would not apply.
juce::MemoryBlock readStateFile (const juce::File& file);
} // namespace orvane::host
