/*
 * Stores the last angles as received and applies the inversions only when a pose is asked for, so
 * a changed inversion acts on the angles already held.
 */
#include "HeadOrientation.h"

namespace orvane
{
bool HeadOrientation::apply (const PoseReading& reading) noexcept
{
    const auto& v = reading.values;

    switch (reading.kind)
    {
        case PoseReading::Kind::yawPitchRoll: angles = { v[0], v[1], v[2] }; return true;
        case PoseReading::Kind::yaw: angles.yaw = v[0]; return true;
        case PoseReading::Kind::pitch: angles.pitch = v[0]; return true;
        case PoseReading::Kind::roll: angles.roll = v[0]; return true;
        case PoseReading::Kind::quaternion: break;
    }

    // Only a quaternion reaches this point, and the angles stay as they were when it gives no
    // pose.
    const auto pose = HeadPose::fromQuaternion (v[0], v[1], v[2], v[3]);

    if (! pose.has_value())
        return false;

    angles = pose->toYawPitchRoll();
    return true;
}

HeadPose HeadOrientation::tracked() const noexcept
{
    const auto sense = [] (bool inverted) { return inverted ? -1.0f : 1.0f; };
    // With yaw inverted, a stored yaw of 30 gives -30 here.
    return HeadPose::fromYawPitchRoll (sense (inverts.yaw) * angles.yaw, sense (inverts.pitch) * angles.pitch,
                                       sense (inverts.roll) * angles.roll);
}
} // namespace orvane
