#pragma once

#include <algorithm>

namespace orvane
{
// Linear interpolation that returns p at t = 0 and q at t = 1 exactly and never
// overshoots q between them, so interpolating a response with itself leaves it unchanged.
inline float exactLerp (float p, float q, float t) noexcept
{
    if ((p <= 0.0f && q >= 0.0f) || (p >= 0.0f && q <= 0.0f))
        return t * q + (1.0f - t) * p;

    if (t == 1.0f)
        return q;

    const float v = p + t * (q - p);
    return (t > 1.0f) == (q > p) ? std::max (v, q) : std::min (v, q);
}
} // namespace orvane
