#pragma once

#include "MotionKernels.h"
#include "MotionPoint.h"

#include <cstddef>
#include <vector>

namespace orvane
{
// What sampleByProgress remembers between calls that follow each other along one path:
// the segment of the previous position and the ends of the last rounded corner. It only
// saves searches; the positions are the same as without it. Reset it when the path changes.
struct ProgressCursor
{
    static constexpr size_t noCorner = ~(size_t) 0;

    size_t segment = 0;        // upper bound of the previous arc length in cumulativeLengths
    size_t corner = noCorner;  // the vertex whose rounding ends follow, at cornerSmooth
    float cornerSmooth = 0.0f;
    MotionPoint cornerStart, cornerEnd;
};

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

    // The same, for positions taken one after another: usually no search at all.
    MotionPoint sampleByProgress (float progress, float smoothAmount, ProgressCursor& cursor) const;

    // out[i] = sampleByProgress (progress[i], smoothAmount, cursor) for a run of positions.
    void sampleRunByProgress (const float* progress, int count, float smoothAmount, ProgressCursor& cursor,
                              const MotionKernels& kernels, MotionPoint* out) const;

    // Position at a fraction of the arc length, no rounding. Needs at least two points.
    MotionPoint sampleRawByProgress (float progress) const;

    // Position at a beat counted from the first point's beat, with corners rounded.
    MotionPoint sampleByBeat (double beat, float smoothAmount) const;

private:
    MotionPoint rawByProgress (float progress, size_t& segment) const;
    MotionPoint rawByBeat (double absoluteBeat) const;
};
} // namespace orvane
