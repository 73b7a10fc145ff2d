#pragma once

#include "CanvasScene.h"

namespace orvane
{
// What the badge in the canvas's corner says, and in which colour.
struct CanvasStatus
{
    const char* text;
    juce::Colour colour;
};

CanvasStatus canvasStatusOf (const CanvasScene& scene);

void paintStatusBadge (juce::Graphics& g, const CanvasScene& scene);

// The head tracker's receiver, right of the status badge, while it is on.
juce::Rectangle<float> headTrackingBadgeBox (const CanvasScene& scene);
void paintHeadTrackingBadge (juce::Graphics& g, const CanvasScene& scene);

// The cycle's track with the play head; in LIVE DRAW also the take's share of the cycle
// and its length in bars.
void paintProgressBar (juce::Graphics& g, const CanvasScene& scene);

// The transient read-outs in the middle of the canvas.
void paintHeightReadout (juce::Graphics& g, const CanvasScene& scene);
void paintTransportWarning (juce::Graphics& g, const CanvasScene& scene);
} // namespace orvane
