#include "PassThroughCheck.h"

#include <algorithm>

namespace orvane::host
{
PassThroughCheck::PassThroughCheck (int inputChannels, int d, int maxBlockSize)
    : history (inputChannels, d + maxBlockSize), delay (d)
{
    history.clear();
}

void PassThroughCheck::add (const juce::AudioBuffer<float>& input, int inputStart, const juce::AudioBuffer<float>& rendered,
                            int numSamples, int skipped)
{
    if (! unchanged)
        return;

    for (int ch = 0; ch < history.getNumChannels(); ++ch)
        history.copyFrom (ch, delay, input, ch, inputStart, numSamples);

    // The rendered sample i is the output for the input sample delay samples before it,
    // which sits at i in the history.
    for (int ch = 0; ch < rendered.getNumChannels() && unchanged; ++ch)
    {
        const float* out = rendered.getReadPointer (ch);
        const float* in = history.getReadPointer (std::min (ch, history.getNumChannels() - 1));
        unchanged = std::equal (out + skipped, out + numSamples, in + skipped);
    }

    for (int ch = 0; ch < history.getNumChannels() && delay > 0; ++ch)
        std::copy_n (history.getReadPointer (ch, numSamples), delay, history.getWritePointer (ch));
}
} // namespace orvane::host
