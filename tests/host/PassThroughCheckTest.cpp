#include "PassThroughCheck.h"

#include <gtest/gtest.h>

using namespace orvane::host;

namespace
{
// Feeds the check as a streamed render does: blocks of the input (delay samples of silence
// past its end) and what was "rendered" from them, the first `delay` rendered samples
// left out of the output.
bool passesThrough (const juce::AudioBuffer<float>& input, const juce::AudioBuffer<float>& rendered, int delay, int block)
{
    const int total = input.getNumSamples() + delay;
    juce::AudioBuffer<float> in (input.getNumChannels(), total), out (2, block);
    in.clear();
    for (int ch = 0; ch < input.getNumChannels(); ++ch)
        in.copyFrom (ch, 0, input, ch, 0, input.getNumSamples());

    PassThroughCheck check (input.getNumChannels(), delay, block);
    for (int start = 0; start < total; start += block)
    {
        const int n = std::min (block, total - start);
        for (int ch = 0; ch < 2; ++ch)
            out.copyFrom (ch, 0, rendered, ch, start, n);
        check.add (in, start, out, n, std::clamp (delay - start, 0, n));
    }
    return check.passedThrough();
}

// The input late by `delay` samples in both output channels (a mono input in both).
juce::AudioBuffer<float> delayedCopy (const juce::AudioBuffer<float>& input, int delay)
{
    juce::AudioBuffer<float> out (2, input.getNumSamples() + delay);
    out.clear();
    for (int ch = 0; ch < 2; ++ch)
        out.copyFrom (ch, delay, input, std::min (ch, input.getNumChannels() - 1), 0, input.getNumSamples());
    return out;
}
} // namespace

TEST (PassThroughCheck, AnUnchangedInputLateByTheDroppedSamples)
{
    juce::Random random (5);
    for (const int channels : { 1, 2 })
    {
        juce::AudioBuffer<float> input (channels, 5000);
        for (int ch = 0; ch < channels; ++ch)
            for (int i = 0; i < input.getNumSamples(); ++i)
                input.setSample (ch, i, random.nextFloat() - 0.5f);

        for (const int delay : { 0, 1, 96, 700 })
            for (const int block : { 1, 64, 512, 6000 })
            {
                auto rendered = delayedCopy (input, delay);
                EXPECT_TRUE (passesThrough (input, rendered, delay, block)) << channels << " " << delay << " " << block;

                rendered.setSample (channels - 1, delay + 4321, 0.75f);
                EXPECT_FALSE (passesThrough (input, rendered, delay, block)) << channels << " " << delay << " " << block;
                EXPECT_FALSE (passesThrough (input, delayedCopy (input, delay + 1), delay, block));
            }
    }
}
