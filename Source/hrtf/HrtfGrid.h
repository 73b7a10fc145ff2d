#pragma once

#include <cstddef>

// The fixed grid of directions every HRTF set is held on: azimuths counter-clockwise from
// straight ahead, elevations from below to above, both in 10-degree steps.
namespace orvane::HrtfGrid
{
inline constexpr int azimuthCount = 36;
inline constexpr int elevationCount = 19;
inline constexpr int directionCount = azimuthCount * elevationCount;

inline constexpr float azimuthStartDegrees = 0.0f;
inline constexpr float azimuthStepDegrees = 10.0f;
inline constexpr float elevationStartDegrees = -90.0f;
inline constexpr float elevationStepDegrees = 10.0f;

inline constexpr float fullTurnDegrees = (float) azimuthCount * azimuthStepDegrees;
inline constexpr float lowestElevationDegrees = elevationStartDegrees;
inline constexpr float highestElevationDegrees =
    elevationStartDegrees + (float) (elevationCount - 1) * elevationStepDegrees;

static_assert (fullTurnDegrees == 360.0f, "the azimuths must close the circle");
static_assert (highestElevationDegrees == 90.0f, "the elevations must run from pole to pole");

// Grid angles in degrees.
constexpr float azimuthOf (int azimuthIndex) { return azimuthStartDegrees + (float) azimuthIndex * azimuthStepDegrees; }
constexpr float elevationOf (int elevationIndex)
{
    return elevationStartDegrees + (float) elevationIndex * elevationStepDegrees;
}

// Directions are stored row by row, one row of azimuths per elevation.
constexpr std::size_t directionIndex (int elevationIndex, int azimuthIndex)
{
    return (std::size_t) (elevationIndex * azimuthCount + azimuthIndex);
}

// Straight ahead at ear level.
inline constexpr int earLevelRow = (int) (-elevationStartDegrees / elevationStepDegrees);
inline constexpr std::size_t frontalDirection = directionIndex (earLevelRow, 0);
static_assert (elevationOf (earLevelRow) == 0.0f);
} // namespace orvane::HrtfGrid
