#pragma once

#include <juce_core/juce_core.h>

namespace orvane::test
{
// A juce::String from a UTF-8 literal: a plain literal would be read as Latin-1.
inline juce::String utf8 (const char* text) { return juce::String::fromUTF8 (text); }
} // namespace orvane::test
