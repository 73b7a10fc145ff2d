#pragma once

#include "Direction.h"

#include <optional>

namespace orvane
{
// The listener's head orientation, as a head tracker reports it, in the axes of the HRTF
// grid: x to the front, y to the left, z up. Yaw turns the head to the left (the grid's
// azimuth sense), pitch tilts it up, roll tilts it toward its right shoulder.
class HeadPose
{
public:
    static HeadPose fromYawPitchRoll (float yawDegrees, float pitchDegrees, float rollDegrees) noexcept;

    // A rotation quaternion, normalised here; none when a component is not finite or the
    // norm is too small to give a direction.
    static std::optional<HeadPose> fromQuaternion (float w, float x, float y, float z) noexcept;

    // Where a source at a direction of the room lies for the head: the direction turned by
    // the inverse of the head's orientation.
    Direction headRelative (Direction inRoom) const noexcept;

    // This pose seen from a reference one: the reference becomes the front.
    HeadPose relativeTo (const HeadPose& reference) const noexcept;

    struct YawPitchRoll
    {
        float yaw = 0.0f, pitch = 0.0f, roll = 0.0f; // degrees
    };

    // The angles fromYawPitchRoll would build this pose from (pitch within +-90 degrees).
    YawPitchRoll toYawPitchRoll() const noexcept;

    bool operator== (const HeadPose& other) const noexcept
    {
        return w == other.w && x == other.x && y == other.y && z == other.z;
    }

    float w = 1.0f, x = 0.0f, y = 0.0f, z = 0.0f; // facing front unless told otherwise
};
} // namespace orvane
