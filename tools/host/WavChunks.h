#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace orvane::host
{
// Where the content of a WAV file's first chunk of this id ("fmt ", "data") starts, after
// its header, walking the chunks from the start of the file; nothing when none is found.
// The stream is left at that place.
std::optional<juce::int64> findWavChunk (juce::InputStream& in, const juce::String& id);
} // namespace orvane::host
