#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace orvane::host
{
// "8000 to 384000 Hz": the rates a render can run at, for messages.
juce::String renderRateRange();

// Why an input file cannot be rendered: its rate is outside the range, or differs from the
// rate given with --rate (a render never resamples: it would play at the wrong pitch).
// Empty when it can, at its own rate.
juce::String inputRateError (double fileRate, std::optional<double> givenRate, const juce::File& input);
} // namespace orvane::host
