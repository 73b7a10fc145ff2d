#pragma once

#include "OpenFile.h"

#include <juce_core/juce_core.h>

namespace orvane::platform
{
// New files and folders under names nothing had: the given start of the path followed by
// six random letters and digits. The name is taken in the same step that makes it, so two
// writers never share one.

// An empty file, open for writing and not inherited by programs this one starts.
juce::Result createUniqueFile (const juce::String& pathStart, juce::File& created, OpenFile& opened);

// An empty folder.
juce::Result createUniqueFolder (const juce::String& pathStart, juce::File& created);
} // namespace orvane::platform
