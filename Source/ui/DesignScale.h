#pragma once

#include <algorithm>

namespace orvane
{
// The size the window is designed at; layout and drawing scale every design length by one factor.
inline constexpr float designWidth = 1184.0f;
inline constexpr float designHeight = 800.0f;

// The factor that keeps the whole design inside a window of this size.
inline float designScale (float width, float height)
{
    return std::min (width / designWidth, height / designHeight);
}
} // namespace orvane
