#pragma once

#include <juce_core/juce_core.h>

namespace orvane::platform
{
// The names a folder holds, each changed in one step.

// Every name in the folder but "." and "..", hidden ones too; none when it cannot be read.
juce::StringArray namesIn (const juce::File& folder);

// Gives a file the target's name in one step, replacing the file of that name: whoever
// opens the name finds the old file or the new one, whole. Both are in the same folder.
juce::Result renameReplacing (const juce::File& file, const juce::File& target);

// Takes a file's name away (never a folder's); whoever has the file open still reads it.
void removeFileName (const juce::File& file);
} // namespace orvane::platform
