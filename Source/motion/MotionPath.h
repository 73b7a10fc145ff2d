#pragma once

#include "MotionPoint.h"

#include <vector>

namespace orvane
{
// An ordered list of positions with the arc length to each of them. A plain value
// type: edited by one owner, immutable once published.
struct MotionPath
{
    double anchorPpq = 0.0;
    std::vector<MotionPoint> points;
    std::vector<float> cumulativeLengths;

    // Recomputes cumulativeLengths from the points (distance in x, y, z only).
    void rebuildGeometry();

    // Position at a fraction of the arc length, with corners rounded by smoothAmount (0..1).
    MotionPoint sampleByProgress (float progress, float smoothAmount) const;

    // Position at a fraction of the arc length, no rounding. Needs at least two points.
    MotionPoint sampleRawByProgress (float progress) const;

    // Position at a beat counted from the first point's beat, with corners rounded.
    MotionPoint sampleByBeat (double beat, float smoothAmount) const;

private:
    MotionPoint rawByBeat (double absoluteBeat) const;
};
} // namespace orvane
