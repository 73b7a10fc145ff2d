#pragma once

#include "LockedTemporaryFile.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

namespace orvane
{
// Writes a file the user keeps (a saved state, a render, a preset) so that a crash or a
// full disk in the middle leaves the previous version whole: the content goes to a
// temporary file beside the target, reaches the disk, and only then takes the target's
// name. Any failure leaves the target untouched and no temporary file behind, and the
// result names the cause. A program killed meanwhile leaves its temporary file until a
// later write into the same folder removes it (LockedTemporaryFile.h).
juce::Result replaceFileContents (const juce::File& target, const void* data, size_t size);

// The same for content produced through a stream. The writer may hand the stream on (a
// WAV writer takes ownership of it) and returns false when it could not write everything.
using StreamWriter = std::function<bool (std::unique_ptr<juce::OutputStream> stream)>;
juce::Result replaceFileContents (const juce::File& target, const StreamWriter& write);

// The first half of a replacement, for a caller that puts several files in place together:
// the content reaches the disk in a new temporary file beside the target, with the
// permissions the target will keep, and `written` holds it until it takes its place. A
// failure leaves nothing and its result holds the cause alone ("No space left on device").
juce::Result writeBesideTarget (const juce::File& target, const StreamWriter& write, LockedTemporaryFile& written);
} // namespace orvane
