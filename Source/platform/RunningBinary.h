#pragma once

#include <juce_core/juce_core.h>

namespace orvane::platform
{
// The binary that holds this code: the plug-in's module as its host loaded it, or the
// program itself. The programs shipped beside it are found from there.
juce::File binaryHoldingThisCode();

// The file name a program shipped beside the binary has on this system.
juce::String programFileName (const juce::String& baseName);
} // namespace orvane::platform
