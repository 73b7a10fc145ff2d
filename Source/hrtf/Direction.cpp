#include "Direction.h"

#include <algorithm>
#include <cmath>

namespace orvane
{
namespace
{
constexpr float degreesPerRadian = 57.295776f;

// A NaN coordinate counts as the centre rather than poisoning the direction.
float clampUnit (float v) noexcept
{
    return std::isnan (v) ? 0.0f : std::clamp (v, -1.0f, 1.0f);
}
} // namespace

Direction directionFromPosition (float x, float y, float z) noexcept
{
    x = clampUnit (x);
    y = clampUnit (y);
    z = clampUnit (z);

    const float r = std::sqrt (x * x + y * y);
    const float azimuth = r > 1.0e-5f ? std::atan2 (-x, -y) * degreesPerRadian : 0.0f;
    const float elevation = std::atan2 (z, std::max (r, 0.25f)) * degreesPerRadian;

    return { azimuth, std::clamp (elevation, -90.0f, 90.0f) };
}
} // namespace orvane
