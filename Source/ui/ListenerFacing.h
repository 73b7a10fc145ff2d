#pragma once

#include "CanvasScene.h"

namespace orvane
{
// Where the listener faces while a head tracker turns the scene, drawn around the still
// picture of the head. The yaw is in radians, positive turned to the left.

// On the floor: a faint ring around the listener and a violet cone from it, fading away.
void paintFacingCone (juce::Graphics& g, const CanvasScene& scene, float yaw);

// Headphones on the head, their cups on the turned ears and their band over the head: the
// part behind the head is drawn before it, the part before it after.
enum class HeadphonesPart
{
    behindHead,
    beforeHead
};

void paintHeadphones (juce::Graphics& g, juce::Rectangle<float> headBox, float yaw, HeadphonesPart part);

// The still listener's front arrow, carried round the head on a flat ellipse: above it
// facing front, beside it turned to a side, over its neck turned round.
void paintHeadingArrow (juce::Graphics& g, juce::Rectangle<float> headBox, float yaw);
} // namespace orvane
