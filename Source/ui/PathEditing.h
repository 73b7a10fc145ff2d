#pragma once

#include "CanvasProjection.h"
#include "motion/MotionPath.h"

namespace orvane::PathEditing
{
// The point nearest to a screen position within `radius` pixels (each point projected
// with its own height); among equally near points the later one. -1 if none.
int findPointNear (const MotionPath& path, const CanvasProjection& view, juce::Point<float> screen, float radius);

// Removes every point projected within `radius` pixels of a screen position; the others
// keep their order. Returns how many were removed.
size_t removePointsNear (MotionPath& path, const CanvasProjection& view, juce::Point<float> screen, float radius);

struct Insertion
{
    size_t index;      // where the point goes: between index - 1 and index
    MotionPoint point;
};

// A new point for a click: on the segment whose screen image passes nearest to the click
// (the earlier one on a tie), at the click's floor position seen at `height`, with the
// mean height and beat of that segment's ends. Needs at least two points.
Insertion insertionAt (const MotionPath& path, const CanvasProjection& view, juce::Point<float> click, float height);
} // namespace orvane::PathEditing
