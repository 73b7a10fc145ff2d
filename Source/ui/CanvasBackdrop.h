#pragma once

#include "CanvasScene.h"

namespace orvane
{
// The canvas's raised panel with its inner well.
void paintCanvasFrame (juce::Graphics& g, const CanvasScene& scene);

// The floor in perspective with the four directions written around it.
void paintCanvasFloor (juce::Graphics& g, const CanvasScene& scene);

// A faint glass reflection over the left of the well, drawn above the path, and the
// rectangle it lies in.
void paintCanvasSheen (juce::Graphics& g, const CanvasScene& scene);
juce::Rectangle<int> canvasSheenBounds (const CanvasScene& scene);

// The well's glass edge, above the sheen.
void paintCanvasWellEdge (juce::Graphics& g, const CanvasScene& scene);
} // namespace orvane
