#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace orvane
{
// The host transport as seen at the first sample of a block.
struct BlockTransport
{
    double ppq = 0.0;          // quarter notes
    double bpm = 120.0;        // at least 1
    double beatsPerBar = 4.0;  // numerator * 4 / denominator
    bool playing = false;

    // Reads the play head once; missing values fall back to the previous position,
    // 120 bpm, 4 beats per bar and "stopped".
    static BlockTransport read (juce::AudioPlayHead* playHead, double previousPpq);
};
} // namespace orvane
