/*
 * Checks how a position around the listener, with x to the right, y to the back and z up, becomes
 * an azimuth counted positive to the left and an elevation, both in degrees. A table covers plain
 * directions, clamped distances and NaN input; a second test covers the seam behind the head.
 */
#include "hrtf/Direction.h"

#include <gtest/gtest.h>

#include <cmath>

using orvane::directionFromPosition;

namespace
{
struct PositionCase
{
    const char* what;
    float x, y, z;
    float azimuth, elevation;
};

// atan(1 / 0.25) = atan(4), the highest elevation a position can reach.
constexpr float overhead = 75.963757f;

TEST (DirectionFromPosition, MapsPositionsToAzimuthAndElevation)
{
    // The clamps in numbers: y -0.1 counts as a distance of 0.25, so z 0.25 gives atan(1) = 45,
    // and z 5 counts as 1.
    const PositionCase cases[] = {
        { "front", 0.0f, -1.0f, 0.0f, 0.0f, 0.0f },
        { "left", -1.0f, 0.0f, 0.0f, 90.0f, 0.0f },
        { "right", 1.0f, 0.0f, 0.0f, -90.0f, 0.0f },
        { "front left", -1.0f, -1.0f, 0.0f, 45.0f, 0.0f },
        { "back right", 0.5f, 0.5f, 0.0f, -135.0f, 0.0f },
        { "overhead", 0.0f, 0.0f, 1.0f, 0.0f, overhead },
        { "underneath", 0.0f, 0.0f, -1.0f, 0.0f, -overhead },
        { "centre", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f },
        { "front, raised 45", 0.0f, -0.5f, 0.5f, 0.0f, 45.0f },
        { "near the centre, raised", 0.0f, -0.1f, 0.25f, 0.0f, 45.0f },
        { "far left, clamped", -3.0f, 0.0f, 0.0f, 90.0f, 0.0f },
        { "far above, clamped", 0.0f, -1.0f, 5.0f, 0.0f, 45.0f },
        { "not a number", NAN, -1.0f, NAN, 0.0f, 0.0f },
    };

    for (const auto& c : cases)
    {
        const auto d = directionFromPosition (c.x, c.y, c.z);
        EXPECT_NEAR (d.azimuth, c.azimuth, 1.0e-4f) << c.what;
        EXPECT_NEAR (d.elevation, c.elevation, 1.0e-4f) << c.what;
    }
}

TEST (DirectionFromPosition, BehindIsHalfATurnEitherWay)
{
    // Straight behind, 180 and -180 are the same direction, so the sign is dropped. A small step
    // aside fixes it: 180 - atan(0.001) = 179.94271.
    EXPECT_NEAR (std::abs (directionFromPosition (0.0f, 1.0f, 0.0f).azimuth), 180.0f, 1.0e-4f);
    EXPECT_NEAR (directionFromPosition (-1.0e-3f, 1.0f, 0.0f).azimuth, 179.94271f, 1.0e-3f);
    EXPECT_NEAR (directionFromPosition (1.0e-3f, 1.0f, 0.0f).azimuth, -179.94271f, 1.0e-3f);
}
} // namespace
