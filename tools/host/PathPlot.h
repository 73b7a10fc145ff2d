#pragma once

#include "PathTimeline.h"

#include <juce_graphics/juce_graphics.h>

namespace orvane::host
{
// The motion path seen from above (front at the top), its height as colour, a mark on
// every beat of one cycle and the bar numbers.
juce::Image drawPathPlot (const PathTimeline& timeline, const juce::String& title);

// The colour of a height: blue below, violet at ear level, gold above.
juce::Colour heightColour (float z);
} // namespace orvane::host
