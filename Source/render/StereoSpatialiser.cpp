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
} // namespace

void StereoSpatialiser::prepare (double rate)
{
    kernels = StereoKernels::forThisProcessor();
    sampleRate = (float) rate;
    presenceCoefficient = 1.0f - std::exp (-twoPi * stereoDesign::presenceCutoffHz / sampleRate);
    reset();
}

void StereoSpatialiser::reset()
{
    sides[0] = {};
    sides[1] = {};
}

// The two low-passes of both sides, the only part that depends on the history.
void StereoSpatialiser::runFilters (int numSamples) noexcept
{
    float back[2] = { sides[0].backLowpass, sides[1].backLowpass };
    float presence[2] = { sides[0].presenceLowpass, sides[1].presenceLowpass };

    for (int i = 0; i < numSamples; ++i)
    {
        const float a = run.backCoefficient[i];

        for (int side = 0; side < 2; ++side)
        {
            const float in = run.input[side][i];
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
        prepareRun (positions + start, inLeft + start, inRight != nullptr ? inRight + start : nullptr, n);
        kernels.coefficients (run, n, sampleRate);
        runFilters (n);
        kernels.colour (run, 0, n);
        kernels.colour (run, 1, n);
        std::copy (run.wet[0], run.wet[0] + n, wetLeft + start);
        std::copy (run.wet[1], run.wet[1] + n, wetRight + start);
        std::copy (run.level, run.level + n, level + start);
    }
}

void StereoSpatialiser::follow (const MotionPoint* positions, const float* inLeft, const float* inRight, float* level,
                                int numSamples) noexcept
{
    for (int start = 0; start < numSamples; start += StereoKernels::capacity)
    {
        const int n = std::min (StereoKernels::capacity, numSamples - start);
        prepareRun (positions + start, inLeft + start, inRight != nullptr ? inRight + start : nullptr, n);
        kernels.filterCoefficients (run, n, sampleRate);
        runFilters (n);
        std::copy (run.level, run.level + n, level + start);
    }
}

void StereoSpatialiser::prepareRun (const MotionPoint* positions, const float* inLeft, const float* inRight,
                                    int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        run.x[i] = clampUnit (positions[i].x);
        run.y[i] = clampUnit (positions[i].y);
        run.z[i] = clampUnit (positions[i].z);
        run.input[0][i] = inLeft[i];
        run.input[1][i] = inRight != nullptr ? inRight[i] : inLeft[i];
    }
}
} // namespace orvane
