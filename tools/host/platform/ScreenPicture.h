#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orvane::host::platform
{
// Why this process can neither see nor drive the screen (no X display), or empty when it can.
juce::String screenUnavailable();

// The screen as messages name it.
juce::String screenName();

// The pixels the screen shows over an area of it, menus and other programs' windows
// included; invalid when the screen cannot be read.
juce::Image grabScreen (juce::Rectangle<int> area);
} // namespace orvane::host::platform
