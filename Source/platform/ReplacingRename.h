#pragma once

#include <juce_core/juce_core.h>

namespace orvane::platform
{
// Gives a file the target's name in one step, replacing the file of that name: whoever
// opens the name finds the old file or the new one, whole. Both are in the same folder.
juce::Result renameReplacing (const juce::File& file, const juce::File& target);
} // namespace orvane::platform
