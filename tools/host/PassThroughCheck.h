#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace orvane::host
{
// Whether a render's output holds its input unchanged, sample for sample (a mono input in
// both channels), decided block by block. The output may start `delay` samples late (a
// compensated latency): the input is kept that long to be compared.
class PassThroughCheck
{
public:
    PassThroughCheck (int inputChannels, int delay, int maxBlockSize);

    // One input block and what the plug-in rendered from it; the first `skipped` rendered
    // samples are not part of the output.
    void add (const juce::AudioBuffer<float>& input, int inputStart, const juce::AudioBuffer<float>& rendered,
              int numSamples, int skipped);

    bool passedThrough() const { return unchanged; }

private:
    juce::AudioBuffer<float> history; // the last `delay` input samples, then the block's
    int delay;
    bool unchanged = true;
};
} // namespace orvane::host
