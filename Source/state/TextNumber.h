#pragma once

#include <juce_core/juce_core.h>

namespace orvane
{
// The number that starts a text of the state, read as the framework would (leading spaces,
// an optional sign, the longest number that starts the text), without the framework's own
// reading, which overflows on long exponents and digit runs, and whatever the locale.
struct TextNumber
{
    // The number; 0 when the text holds none or one no double holds, and for one too small
    // for a double.
    double value = 0.0;
    // The text holds a number that no finite double holds: NaN, an infinity, or one beyond
    // the double range.
    bool unbounded = false;
};

TextNumber readTextNumber (const juce::String& text);
} // namespace orvane
