/*
 * Checks whether an input file's sample rate can be rendered and words the refusal when it cannot.
 */
#include "RenderRate.h"

#include "hrtf/SampleRateRange.h"

namespace orvane::host
{
juce::String renderRateRange()
{
    return juce::String (juce::roundToInt (orvane::SampleRateRange::lowest)) + " to "
         + juce::String (juce::roundToInt (orvane::SampleRateRange::highest)) + " Hz";
}

juce::String inputRateError (double fileRate, std::optional<double> givenRate, const juce::File& input)
{
    // Tested first, so an unsupported file rate is reported as such even when --rate differs as
    // well.
    if (! orvane::SampleRateRange::contains (fileRate))
        return "unsupported sample rate " + juce::String (fileRate) + " in " + input.getFullPathName() + " (" + renderRateRange() + ")";
    // The comparison is exact, with no tolerance; without --rate there is nothing to compare.
    if (givenRate.has_value() && *givenRate != fileRate)
        return "--rate " + juce::String (*givenRate) + " differs from the rate of " + input.getFullPathName() + ", "
             + juce::String (fileRate) + " Hz: a render does not resample (leave --rate out to render at the file's rate)";
    return {};
}
} // namespace orvane::host
