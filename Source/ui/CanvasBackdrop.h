#pragma once

#include "CanvasScene.h"

namespace orvane
{
// The canvas's raised panel with its inner well.
void paintCanvasFrame (juce::Graphics& g, const CanvasScene& scene);

// The floor in perspective with the four directions written around it.
void paintCanvasFloor (juce::Graphics& g, const CanvasScene& scene);

// A faint glass reflection over the well, drawn above everything but the read-outs.
void paintCanvasSheen (juce::Graphics& g, const CanvasScene& scene);
} // namespace orvane
