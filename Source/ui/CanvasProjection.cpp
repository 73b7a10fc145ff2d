#include "CanvasProjection.h"

#include <algorithm>

namespace orvane
{
namespace
{
constexpr float leftMargin = 26.0f;

float depthOf (float y) noexcept
{
    return (std::clamp (y, -1.0f, 1.0f) + 1.0f) * 0.5f;
}

// Screen lift of one unit of height: 7 % of the usable height at the front, 15 % at the back.
float liftPerUnit (float depth, float usableHeight) noexcept
{
    return (0.07f + 0.08f * depth) * usableHeight;
}
} // namespace

CanvasProjection::CanvasProjection (float width, float height) noexcept
    : usableWidth (std::max (width - 52.0f, 0.0f)),
      usableHeight (std::max (height - 60.0f, 0.0f)),
      farY (30.0f + 0.18f * usableHeight),
      nearY (22.0f + usableHeight),
      centreX (leftMargin + 0.5f * usableWidth)
{
}

float CanvasProjection::halfWidth (float depth) const noexcept
{
    return usableWidth * (0.27f + 0.23f * depth);
}

juce::Point<float> CanvasProjection::toScreen (const MotionPoint& p) const noexcept
{
    const float f = depthOf (p.y);
    return { centreX + std::clamp (p.x, -1.0f, 1.0f) * halfWidth (f),
             farY + f * (nearY - farY) - liftPerUnit (f, usableHeight) * p.z };
}

// The height correction uses the depth estimated from the raw row, once.
MotionPoint CanvasProjection::fromScreen (juce::Point<float> screen, float height) const noexcept
{
    const float span = std::max (nearY - farY, 1.0f);
    const float rawDepth = std::clamp ((screen.y - farY) / span, 0.0f, 1.0f);
    const float f = std::clamp ((screen.y - farY + liftPerUnit (rawDepth, usableHeight) * height) / span, 0.0f, 1.0f);

    MotionPoint p;
    p.x = std::clamp ((screen.x - centreX) / std::max (halfWidth (f), 1.0f), -1.0f, 1.0f);
    p.y = 2.0f * f - 1.0f;
    p.z = height;
    return p;
}
} // namespace orvane
