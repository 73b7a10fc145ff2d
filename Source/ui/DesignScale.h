#pragma once

#include <algorithm>

// The window is designed at 1184 x 800; layout and drawing scale every design size by one factor.
inline constexpr float designWidth = 1184.0f;
inline constexpr float designHeight = 800.0f;

// The factor that keeps the whole design inside a window of this size.
inline float designScale (float width, float height)
{
    return std::min (width / designWidth, height / designHeight);
}
