#pragma once

#include "motion/MotionPoint.h"

#include <juce_graphics/juce_graphics.h>

namespace orvane
{
// The canvas's perspective view of the listening space: the floor is a trapezoid whose
// far edge is the front (y = -1) and whose near edge is the back (y = +1); height lifts
// a point more the nearer it is.
struct CanvasProjection
{
    CanvasProjection (float width, float height) noexcept;

    // Half the floor's width at a depth from 0 (front) to 1 (back).
    float halfWidth (float depth) const noexcept;

    juce::Point<float> toScreen (const MotionPoint& p) const noexcept;

    // The point under a screen position at the given height; its beat is 0.
    MotionPoint fromScreen (juce::Point<float> screen, float height) const noexcept;

    float usableWidth, usableHeight;
    float farY, nearY, centreX;
};
} // namespace orvane
