#pragma once

#include "PoseMessage.h"
#include "hrtf/HeadPose.h"

namespace orvane
{
// The head's orientation from a tracker's messages: the last angles it sent, each axis
// turned the other way when the user inverts it, seen from the orientation the user last
// recentred on. Not thread-safe: its owner serialises the calls.
class HeadOrientation
{
public:
    struct Inverts
    {
        bool yaw = false, pitch = false, roll = false;
    };

    void setInverts (Inverts newInverts) noexcept { inverts = newInverts; }

    // False, with nothing changed, for a quaternion too small to give a direction.
    bool apply (const PoseReading& reading) noexcept;

    // The present orientation becomes the front.
    void recentre() noexcept { reference = tracked(); }

    // The orientation the scene is heard from.
    HeadPose current() const noexcept { return tracked().relativeTo (reference); }

private:
    HeadPose tracked() const noexcept;

    HeadPose::YawPitchRoll angles;
    HeadPose reference;
    Inverts inverts;
};
} // namespace orvane
