#include "StereoSpatialiser.h"

#include <algorithm>
#include <cmath>

namespace orvane
{
namespace
{
constexpr float twoPi = 6.283185307f;
constexpr float presenceCutoffHz = 1800.0f;

float clampUnit (float v) { return std::clamp (v, -1.0f, 1.0f); }
} // namespace

void StereoSpatialiser::prepare (double rate)
{
    computeCoefficients = StereoCoefficients::forThisProcessor();
    sampleRate = (float) rate;
    presenceCoefficient = 1.0f - std::exp (-twoPi * presenceCutoffHz / sampleRate);
    reset();
}

void StereoSpatialiser::reset()
{
    sides[0] = {};
    sides[1] = {};
}

float StereoSpatialiser::colour (Side& side, float in, float a, float back, float front, float z) const noexcept
{
    side.backLowpass += a * (in - side.backLowpass);
    side.presenceLowpass += presenceCoefficient * (in - side.presenceLowpass);
    const float treble = in - side.presenceLowpass;
    const float base = back > 1.0e-4f ? side.backLowpass : in;
    const float height = z >= 0.0f ? 0.48f * z * treble : 0.42f * z * treble;
    return base + 0.16f * front * treble + height;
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
    for (int start = 0; start < numSamples; start += StereoCoefficients::capacity)
    {
        const int n = std::min (StereoCoefficients::capacity, numSamples - start);

        for (int i = 0; i < n; ++i)
        {
            run.x[i] = clampUnit (positions[start + i].x);
            run.y[i] = clampUnit (positions[start + i].y);
            run.z[i] = clampUnit (positions[start + i].z);
        }

        computeCoefficients (run, n, sampleRate);

        for (int i = 0; i < n; ++i)
        {
            const int j = start + i;
            const float y = run.y[i], z = run.z[i], a = run.backCoefficient[i];
            const float back = y > 0.0f ? y : 0.0f;
            const float front = y < 0.0f ? -y : 0.0f;
            level[j] = std::clamp (1.0f - 0.38f * back - 0.025f * std::abs (z), 0.48f, 1.0f);
            wetLeft[j] = run.gainLeft[i] * colour (sides[0], inLeft[j], a, back, front, z);
            wetRight[j] = run.gainRight[i] * colour (sides[1], inRight != nullptr ? inRight[j] : inLeft[j], a, back,
                                                     front, z);
        }
    }
}
} // namespace orvane
