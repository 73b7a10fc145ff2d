#pragma once

#include "StereoKernels.h"
#include "motion/MotionPoint.h"

namespace orvane
{
// The stereo treatment of a source position: a pan law that only attenuates the far
// side, a muffled and quieter back, a presence lift in front and a treble tilt for
// height. The colouring is meant to be heard.
class StereoSpatialiser
{
public:
    struct Output
    {
        float left = 0.0f;
        float right = 0.0f;
        float level = 1.0f; // applied by the mix, also to the binaural output
    };

    // Ready at 44.1 kHz from construction, for hosts that process before preparing.
    StereoSpatialiser() { prepare (defaultSampleRate); }

    void prepare (double sampleRate);
    void reset();

    // One sample at position (x, y, z); coordinates outside -1..1 count as clamped.
    Output process (float x, float y, float z, float inLeft, float inRight) noexcept;

    // A run of samples, each at its own position: the same as process, sample by sample.
    // inRight == nullptr: the left input feeds both sides.
    void process (const MotionPoint* positions, const float* inLeft, const float* inRight, float* wetLeft,
                  float* wetRight, float* level, int numSamples) noexcept;

    // The same run when only the level is used: the filters follow the input, so that they are
    // settled, to the float's precision, whenever the stereo output is used again after the
    // samplesAfter samples that follow this run (the rest of the caller's run).
    void follow (const MotionPoint* positions, const float* inLeft, const float* inRight, float* level,
                 int numSamples, int samplesAfter) noexcept;

private:
    struct Side
    {
        float backLowpass = 0.0f;
        float presenceLowpass = 0.0f;
    };

    // The run's y and z as they come (x only matters to the pan law), and its input from..to.
    void copyDepthAndHeight (const MotionPoint* positions, int numSamples) noexcept;
    void feedInput (const float* inLeft, const float* inRight, int from, int to) noexcept;
    void runFilters (int from, int to) noexcept;

    static constexpr double defaultSampleRate = 44100.0;

    float sampleRate = (float) defaultSampleRate;
    float presenceCoefficient = 0.0f;
    int settleSamples = 0;
    Side sides[2];
    StereoKernels kernels {};
    StereoKernels::Run run; // what the kernels and filters work on, a run at a time
};
} // namespace orvane
