#pragma once

#include "CycleWrap.h"
#include "MotionPoint.h"

#include <algorithm>

namespace orvane
{
// Where a drawn path is, as a fraction of its cycle, at each sample of a block that has
// started playing it: the elapsed beats since the start, wrapped by the cycle when looping,
// else held at its end.
struct DrawnPathClock
{
    double blockPpq = 0.0, beatsPerSample = 0.0, playStartPpq = 0.0, pathCycle = 1.0;
    bool loop = true;
    CycleWrap wrap; // fmod by pathCycle, begun for the block

    float progressAt (int index) const noexcept
    {
        const double samplePpq = blockPpq + index * beatsPerSample;
        double elapsed = std::max (samplePpq - playStartPpq, 0.0);
        elapsed = loop ? wrap (elapsed) : std::min (pathCycle, elapsed);
        return (float) (elapsed / pathCycle);
    }
};

// The playback's per-sample arithmetic for a run of samples, with the vector instructions
// this processor runs (chosen at run time), with the same results as the scalar code.
struct MotionKernels
{
    // Runs hold at most this many samples; the outputs of progress are written a whole
    // vector at a time and the inputs of alongSegment read so, past the run's end too.
    static constexpr int capacity = 64;

    // progress[i] = clock.progressAt (first + i) for i < count.
    void (*progress) (const DrawnPathClock& clock, int first, int count, float* progress);

    // out[i] = the point at arc length length[i] on the segment from a (at arc length start)
    // to b, span = max (its length, epsilon): lerp (a, b, (length[i] - start) / span).
    void (*alongSegment) (const MotionPoint& a, const MotionPoint& b, float start, float span, const float* length,
                          int count, MotionPoint* out);

    // The best versions for this processor, resolved off the audio thread.
    static MotionKernels forThisProcessor();
};
} // namespace orvane
