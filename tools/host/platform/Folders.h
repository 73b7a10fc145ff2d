#pragma once

#include <juce_core/juce_core.h>

namespace orvane::host::platform
{
// Folders as the system makes, renames and removes them, one at a time; a failure names
// its cause as the system gives it.

// Makes the folder in its existing parent; one that is there already is no failure.
juce::Result makeFolder (const juce::File& folder);

// Gives a folder another name in the same parent, where nothing or an empty folder is.
juce::Result moveFolder (const juce::File& folder, const juce::File& destination);

// Removes the folder if it is empty.
void removeEmptyFolder (const juce::File& folder);
} // namespace orvane::host::platform
