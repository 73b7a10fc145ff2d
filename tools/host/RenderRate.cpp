#include "RenderRate.h"

#include "hrtf/SampleRateRange.h"

namespace orvane::host
{
juce::String renderRateRange()
{
    return juce::String (juce::roundToInt (orvane::SampleRateRange::lowest)) + " to "
         + juce::String (juce::roundToInt (orvane::SampleRateRange::highest)) + " Hz";
}

juce::String unsupportedRateError (double rate, const juce::File& input)
{
    if (orvane::SampleRateRange::contains (rate))
        return {};
    return "unsupported sample rate " + juce::String (rate) + " in " + input.getFullPathName() + " (" + renderRateRange() + ")";
}
} // namespace orvane::host
