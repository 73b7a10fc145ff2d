#include "StereoSpatialiser.h"

#include <algorithm>
#include <cmath>

namespace orvane
{
namespace
{
constexpr float twoPi = 6.283185307f;
constexpr float halfPi = 1.570796327f;
constexpr float presenceCutoffHz = 1800.0f;

float clampUnit (float v) { return std::clamp (v, -1.0f, 1.0f); }
} // namespace

void StereoSpatialiser::prepare (double rate)
{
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
    return processOne (x, y, z, inLeft, inRight);
}

inline StereoSpatialiser::Output StereoSpatialiser::processOne (float x, float y, float z, float inLeft,
                                                                float inRight) noexcept
{
    x = clampUnit (x);
    y = clampUnit (y);
    z = clampUnit (z);

    const float back = y > 0.0f ? y : 0.0f;
    const float front = y < 0.0f ? -y : 0.0f;
    const float level = std::clamp (1.0f - 0.38f * back - 0.025f * std::abs (z), 0.48f, 1.0f);

    const float gainLeft = x > 0.0f ? std::cos (x * halfPi) : 1.0f;
    const float gainRight = x < 0.0f ? std::cos (-x * halfPi) : 1.0f;

    const float heightShift = z >= 0.0f ? 2800.0f * z : 4200.0f * z;
    const float cutoff = std::clamp (20000.0f - 15000.0f * back + heightShift, 1800.0f, 20000.0f);
    const float a = 1.0f - std::exp (-twoPi * cutoff / sampleRate);

    return { gainLeft * colour (sides[0], inLeft, a, back, front, z),
             gainRight * colour (sides[1], inRight, a, back, front, z),
             level };
}
void StereoSpatialiser::process (const MotionPoint* positions, const float* inLeft, const float* inRight,
                                 float* wetLeft, float* wetRight, float* level, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        const auto& p = positions[i];
        const auto out = processOne (p.x, p.y, p.z, inLeft[i], inRight != nullptr ? inRight[i] : inLeft[i]);
        wetLeft[i] = out.left;
        wetRight[i] = out.right;
        level[i] = out.level;
    }
}
} // namespace orvane
