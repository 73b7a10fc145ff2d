#pragma once

namespace orvane
{
// A source direction in degrees. Azimuth 0 is straight ahead, positive to the
// listener's left, ±180 behind; elevation is positive upward.
struct Direction
{
    float azimuth = 0.0f;
    float elevation = 0.0f;
};

// Direction of a position (x left -1 to right +1, y front -1 to back +1, z below -1 to
// above +1). The horizontal distance never counts as less than 0.25 for the elevation,
// so a path over the head stays smooth (at most about ±75.96 degrees).
Direction directionFromPosition (float x, float y, float z) noexcept;
} // namespace orvane
