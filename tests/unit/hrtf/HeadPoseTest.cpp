/*
 * Checks that a head pose turns directions in the room into directions relative to the head,
 * whether built from angles or from a quaternion. Results are compared by the angle between two
 * directions, so an arbitrary azimuth at a pole, or 180 against -180, makes no difference. Other
 * tests cover recentring, unusable quaternions and the way back to angles.
 */
#include "hrtf/HeadPose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orvane;

namespace
{
// The angle between two directions, in degrees.
double separation (Direction a, Direction b)
{
    // Unit vector with its axes to the front, to the left and up: azimuth 90 at elevation 0 gives
    // { 0, 1, 0 }.
    const auto unit = [] (Direction d) {
        const double az = d.azimuth * M_PI / 180.0, el = d.elevation * M_PI / 180.0;
        return std::array<double, 3> { std::cos (el) * std::cos (az), std::cos (el) * std::sin (az), std::sin (el) };
    };
    const auto u = unit (a), v = unit (b);
    const double dot = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
    // Rounding can take the dot product of two equal directions just past 1, where acos would
    // return NaN.
    return std::acos (std::clamp (dot, -1.0, 1.0)) * 180.0 / M_PI;
}

TEST (HeadPose, TurnsTheRoomTheOtherWayForTheHead)
{
    struct Case
    {
        const char* what;
        HeadPose pose;
        Direction inRoom, forTheHead;
    };

    // Yaw is positive to the left, pitch upwards and roll towards the right shoulder. The last
    // case fixes their order: after 90 degrees of yaw the left source is straight ahead, and
    // raising the head by 45 then leaves it at -45.
    const Case cases[] = {
        { "facing front", {}, { 40, 10 }, { 40, 10 } },
        { "head turned left: the front source is on the right", HeadPose::fromYawPitchRoll (90, 0, 0), { 0, 0 }, { -90, 0 } },
        { "head turned left: the left source is in front", HeadPose::fromYawPitchRoll (90, 0, 0), { 90, 0 }, { 0, 0 } },
        { "head turned right: the back source is on the right", HeadPose::fromYawPitchRoll (-90, 0, 0), { 180, 0 }, { -90, 0 } },
        { "head up: the front source is below", HeadPose::fromYawPitchRoll (0, 30, 0), { 0, 0 }, { 0, -30 } },
        { "head on its right shoulder: the left source is below it", HeadPose::fromYawPitchRoll (0, 0, 90), { 90, 0 }, { 0, -90 } },
        { "head on its right shoulder: the source above is on its left", HeadPose::fromYawPitchRoll (0, 0, 90), { 0, 90 }, { 90, 0 } },
        { "turned left then up: the left source is below", HeadPose::fromYawPitchRoll (90, 45, 0), { 90, 0 }, { 0, -45 } },
    };

    for (const auto& c : cases)
        EXPECT_LT (separation (c.pose.headRelative (c.inRoom), c.forTheHead), 1.0e-3) << c.what;
}

TEST (HeadPose, AQuaternionForTheSameTurnGivesTheSameAndABrokenOneNone)
{
    const float half = std::sqrt (0.5f);
    // The order is w, x, y, z. Half of 90 degrees has cosine and sine sqrt(0.5), so w and z alone
    // make a yaw of 90; the factor 3 must not matter.
    const auto quaternion = HeadPose::fromQuaternion (3.0f * half, 0.0f, 0.0f, 3.0f * half); // not normalised
    ASSERT_TRUE (quaternion.has_value());

    for (const auto d : { Direction { 0, 0 }, Direction { 135, -20 }, Direction { -60, 70 } })
        EXPECT_LT (separation (quaternion->headRelative (d), HeadPose::fromYawPitchRoll (90, 0, 0).headRelative (d)), 1.0e-3);

    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    EXPECT_FALSE (HeadPose::fromQuaternion (0, 0, 0, 0).has_value());
    // Not zero, but too short to give a reliable turn, so it is refused as well.
    EXPECT_FALSE (HeadPose::fromQuaternion (1.0e-9f, 0, 0, 0).has_value());
    EXPECT_FALSE (HeadPose::fromQuaternion (nan, 0, 0, 1).has_value());
    EXPECT_FALSE (HeadPose::fromQuaternion (1, inf, 0, 0).has_value());
}

TEST (HeadPose, RecentringMakesThePoseOfThatMomentTheFront)
{
    const auto atRecentre = HeadPose::fromYawPitchRoll (30, 10, -5);
    const auto same = atRecentre.relativeTo (atRecentre);
    EXPECT_LT (separation (same.headRelative ({ 25, 5 }), { 25, 5 }), 1.0e-3);

    // Turning 90 degrees left from there is heard as a turn of 90 degrees left.
    const auto turned = (HeadPose::fromYawPitchRoll (120, 0, 0)).relativeTo (HeadPose::fromYawPitchRoll (30, 0, 0));
    // 120 - 30 leaves a yaw of 90, which puts the front source on the right.
    EXPECT_LT (separation (turned.headRelative ({ 0, 0 }), { -90, 0 }), 1.0e-3);
}

TEST (HeadPose, GivesBackTheAnglesItWasBuiltFrom)
{
    // The pitches stay short of 90 degrees: there yaw and roll turn about the same axis and can't
    // be told apart.
    const HeadPose::YawPitchRoll angles[] = { { 0, 0, 0 }, { 90, 0, 0 }, { -135, 20, 0 }, { 30, -45, 60 }, { 179, 80, -170 } };

    for (const auto& a : angles)
    {
        const auto back = HeadPose::fromYawPitchRoll (a.yaw, a.pitch, a.roll).toYawPitchRoll();
        EXPECT_NEAR (back.yaw, a.yaw, 1.0e-3);
        EXPECT_NEAR (back.pitch, a.pitch, 1.0e-3);
        EXPECT_NEAR (back.roll, a.roll, 1.0e-3);
    }
}
} // namespace
