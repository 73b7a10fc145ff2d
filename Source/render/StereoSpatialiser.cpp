/*
 * Colours a source's left and right input by its position, in chunks of up to 64 samples held in
 * the shared run. For each chunk the kernels fill the gains and coefficients, runFilters advances
 * the low-passes sample by sample, and the kernels then mix the wet outputs. The filter memory in
 * sides carries over between chunks and calls. When only the level is wanted, follow does a
 * reduced form of this work.
 */
#include "StereoSpatialiser.h"

#include "StereoSoundDesign.h"

#include <algorithm>
#include <cmath>

namespace orvane
{
namespace
{
constexpr float twoPi = 6.283185307f;

// std::clamp (v, -1, 1), NaN included, without branches.
float clampUnit (float v) { return std::min (std::max (v, -1.0f), 1.0f); }

// The filters started from a wrong state are within 2^-32 of its error after this long at
// the lowest of their cut-offs, which the back low-pass and the presence low-pass share.
int settlingSamples (double rate)
{
    // The formula below uses the presence cut-off alone; with a lower back cut-off its result
    // would be too short for that filter.
    static_assert (stereoDesign::lowestBackCutoffHz == stereoDesign::presenceCutoffHz);
    // Each sample scales the error by exp (-2 pi * cut-off / rate), so this solves for 2^-32 and
    // rounds up: 86.49 at 44.1 kHz gives 87 samples.
    return (int) std::ceil (32.0 * std::log (2.0) * rate / (2.0 * 3.141592653589793 * stereoDesign::presenceCutoffHz));
}
} // namespace

void StereoSpatialiser::prepare (double rate)
{
    kernels = StereoKernels::forThisProcessor();
    sampleRate = (float) rate;
    presenceCoefficient = 1.0f - std::exp (-twoPi * stereoDesign::presenceCutoffHz / sampleRate);
    settleSamples = settlingSamples (rate);
    reset();
}

void StereoSpatialiser::reset()
{
    sides[0] = {};
    sides[1] = {};
}

// The two low-passes of both sides over the run's samples from..to, the only part that
// depends on the history.
void StereoSpatialiser::runFilters (int from, int to) noexcept
{
    // The state is worked on in locals and stored back after the loop, so the next chunk continues
    // from here; an empty range leaves it unchanged.
    float back[2] = { sides[0].backLowpass, sides[1].backLowpass };
    float presence[2] = { sides[0].presenceLowpass, sides[1].presenceLowpass };

    for (int i = from; i < to; ++i)
    {
        const float a = run.backCoefficient[i];

        for (int side = 0; side < 2; ++side)
        {
            const float in = run.input[side][i];
            // One-pole step towards the input: with a = 0.25 and a steady input of 1, a state of 0
            // becomes 0.25, then 0.4375.
            back[side] += a * (in - back[side]);
            presence[side] += presenceCoefficient * (in - presence[side]);
            run.backLowpass[side][i] = back[side];
            run.presenceLowpass[side][i] = presence[side];
        }
    }

    for (int side = 0; side < 2; ++side)
        sides[side] = { back[side], presence[side] };
}

StereoSpatialiser::Output StereoSpatialiser::process (float x, float y, float z, float inLeft, float inRight) noexcept
{
    const MotionPoint position { x, y, z, 0.0 };
    Output out;
    process (&position, &inLeft, &inRight, &out.left, &out.right, &out.level, 1);
    return out;
}

void StereoSpatialiser::process (const MotionPoint* positions, const float* inLeft, const float* inRight,
                                 float* wetLeft, float* wetRight, float* level, int numSamples) noexcept
{
    for (int start = 0; start < numSamples; start += StereoKernels::capacity)
    {
        const int n = std::min (StereoKernels::capacity, numSamples - start);

        for (int i = 0; i < n; ++i)
        {
            run.x[i] = clampUnit (positions[start + i].x);
            run.y[i] = clampUnit (positions[start + i].y);
            run.z[i] = clampUnit (positions[start + i].z);
        }

        kernels.coefficients (run, n, sampleRate);
        // The input is copied into run before any output of this chunk is written, so the wet
        // buffers may be the input buffers themselves.
        feedInput (inLeft + start, inRight != nullptr ? inRight + start : nullptr, 0, n);
        runFilters (0, n);
        kernels.colour (run, 0, n);
        kernels.colour (run, 1, n);
        std::copy (run.wet[0], run.wet[0] + n, wetLeft + start);
        std::copy (run.wet[1], run.wet[1] + n, wetRight + start);
        std::copy (run.level, run.level + n, level + start);
    }
}

void StereoSpatialiser::follow (const MotionPoint* positions, const float* inLeft, const float* inRight, float* level,
                                int numSamples, int samplesAfter) noexcept
{
    // The filters forget where they started within settleSamples: only the last samples
    // before the end of the calls need them.
    const int filteredFrom = numSamples + samplesAfter - settleSamples;

    for (int start = 0; start < numSamples; start += StereoKernels::capacity)
    {
        const int n = std::min (StereoKernels::capacity, numSamples - start);
        // With 256 samples, none after and settleSamples 87, filtering starts at 169: the first
        // two chunks skip it, the third starts at 41 and the fourth at 0.
        const int from = std::clamp (filteredFrom - start, 0, n);
        copyDepthAndHeight (positions + start, n);

        if (from < n)
        {
            // Covers the whole chunk even when filtering starts later, because the level is needed
            // for every sample.
            kernels.filterCoefficients (run, n, sampleRate);
            feedInput (inLeft + start, inRight != nullptr ? inRight + start : nullptr, from, n);
            runFilters (from, n);
        }
        else
        {
            kernels.levels (run, n);
        }

        std::copy (run.level, run.level + n, level + start);
    }
}

void StereoSpatialiser::copyDepthAndHeight (const MotionPoint* positions, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        run.y[i] = positions[i].y;
        run.z[i] = positions[i].z;
    }
}

void StereoSpatialiser::feedInput (const float* inLeft, const float* inRight, int from, int to) noexcept
{
    for (int i = from; i < to; ++i)
    {
        run.input[0][i] = inLeft[i];
        run.input[1][i] = inRight != nullptr ? inRight[i] : inLeft[i];
    }
}
} // namespace orvane
