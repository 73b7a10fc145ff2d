#pragma once

#include <juce_core/juce_core.h>

namespace orvane::host
{
// Checks, before a run does any work, that each place it will write can take what it
// writes there; each throws a HostFailure that names the place and the cause. A probe file
// or folder is made where the output will be made, and removed at once.

// A file replaced whole: its folder exists and takes new files; it is no folder or device.
void checkFilePlace (const juce::File& target);

// A folder the outputs go into: it takes new files, or can be made with its missing parents.
void checkFolderPlace (const juce::File& folder);

// A folder replaced whole (an LV2 preset bundle): it can be made beside its place, and an
// existing one holds nothing but preset files (.ttl), so that replacing it loses nothing else.
void checkBundlePlace (const juce::File& bundle);
} // namespace orvane::host
