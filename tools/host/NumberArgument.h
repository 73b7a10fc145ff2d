#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace orvane::host
{
// The numbers an option takes, inclusive, as --help and its refusal state them.
struct NumberRange
{
    double lowest, highest;
    bool wholeOnly;
    juce::String described; // "1 to 999"
};

// Whether text is written as a plain number (digits, a point, an exponent, signs).
bool looksLikeNumber (const juce::String& text);

// Any finite number; else a usage error (exit code 2): "bad value for OPTION: 'TEXT'".
double numberArgument (const juce::String& option, const juce::String& text);

// The number when text is one within the range.
std::optional<double> numberWithin (const juce::String& text, const NumberRange& range);

// A number within the range; else a usage error (exit code 2): "OPTION must be RANGE: 'TEXT'".
double numberArgument (const juce::String& option, const juce::String& text, const NumberRange& range);
[[noreturn]] void refuseNumber (const juce::String& option, const juce::String& text, const NumberRange& range);
} // namespace orvane::host
