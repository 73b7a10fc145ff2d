/*
 * Handles head rotations as unit quaternions: angles or a raw quaternion become a pose, poses
 * combine by multiplication, and a room direction is turned into the head's axes. The conjugate
 * stands in for the inverse, which holds only at norm 1, so code that writes the public components
 * must keep that norm.
 */
#include "HeadPose.h"

#include <algorithm>
#include <cmath>

namespace orvane
{
namespace
{
constexpr double degrees = 3.14159265358979323846 / 180.0;
constexpr double smallestNorm = 1.0e-6;

// The order matters: a times b turns by b first, then by a, both about fixed axes.
HeadPose product (const HeadPose& a, const HeadPose& b) noexcept
{
    return { a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
             a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w };
}

HeadPose conjugate (const HeadPose& q) noexcept { return { q.w, -q.x, -q.y, -q.z }; }

HeadPose aboutAxis (double angle, double ax, double ay, double az) noexcept
{
    // A quaternion holds half the angle: a 90 degree yaw gives w = z = 0.707. The axis must have
    // length 1.
    const double s = std::sin (angle / 2.0);
    return { (float) std::cos (angle / 2.0), (float) (s * ax), (float) (s * ay), (float) (s * az) };
}
} // namespace

HeadPose HeadPose::fromYawPitchRoll (float yawDegrees, float pitchDegrees, float rollDegrees) noexcept
{
    // Yaw about z, then pitch (a positive pitch lifts the nose: a negative turn about y),
    // then roll about the head's own x.
    const auto yaw = aboutAxis (yawDegrees * degrees, 0, 0, 1);
    const auto pitch = aboutAxis (-pitchDegrees * degrees, 0, 1, 0);
    const auto roll = aboutAxis (rollDegrees * degrees, 1, 0, 0);
    return product (product (yaw, pitch), roll);
}

std::optional<HeadPose> HeadPose::fromQuaternion (float w, float x, float y, float z) noexcept
{
    const double norm = std::sqrt ((double) w * w + (double) x * x + (double) y * y + (double) z * z);

    // A NaN or infinite component makes the norm non-finite, so one test covers all four.
    if (! std::isfinite (norm) || norm < smallestNorm)
        return std::nullopt;

    return HeadPose { (float) (w / norm), (float) (x / norm), (float) (y / norm), (float) (z / norm) };
}

Direction HeadPose::headRelative (Direction inRoom) const noexcept
{
    const double az = inRoom.azimuth * degrees, el = inRoom.elevation * degrees;
    const HeadPose v { 0.0f, (float) (std::cos (el) * std::cos (az)), (float) (std::cos (el) * std::sin (az)),
                       (float) std::sin (el) };
    // With the head yawed by 90 degrees, a source at azimuth 90 comes out at 0.
    const auto r = product (product (conjugate (*this), v), *this);

    const double horizontal = std::hypot ((double) r.x, (double) r.y);
    return { (float) (std::atan2 ((double) r.y, (double) r.x) / degrees),
             (float) (std::atan2 ((double) r.z, horizontal) / degrees) };
}

HeadPose::YawPitchRoll HeadPose::toYawPitchRoll() const noexcept
{
    const double qw = w, qx = x, qy = y, qz = z;
    const double yaw = std::atan2 (2.0 * (qw * qz + qx * qy), 1.0 - 2.0 * (qy * qy + qz * qz));
    // Rounding can push the sine just past 1, where asin would give NaN.
    const double turnAboutY = std::asin (std::clamp (2.0 * (qw * qy - qz * qx), -1.0, 1.0));
    const double roll = std::atan2 (2.0 * (qw * qx + qy * qz), 1.0 - 2.0 * (qx * qx + qy * qy));
    return { (float) (yaw / degrees), (float) (-turnAboutY / degrees), (float) (roll / degrees) };
}

HeadPose HeadPose::relativeTo (const HeadPose& reference) const noexcept
{
    // Yaw 50 seen from yaw 30 is yaw 20.
    return product (conjugate (reference), *this);
}
} // namespace orvane
