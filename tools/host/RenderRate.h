#pragma once

#include <juce_core/juce_core.h>

namespace orvane::host
{
// "8000 to 384000 Hz": the rates a render can run at, for messages.
juce::String renderRateRange();

// Why an input cannot be rendered at this rate, or empty when it can.
juce::String unsupportedRateError (double rate, const juce::File& input);
} // namespace orvane::host
