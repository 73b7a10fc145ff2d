/*
 * Follows a pose from an OSC message to the head's angles. The first test asks whether
 * readPoseMessage accepts a message, judging by the last part of its address, the number of
 * arguments, their types and their values. The second feeds accepted readings to a HeadOrientation
 * in order and compares the resulting yaw, pitch and roll, with axes inverted and after
 * recentring.
 */
#include "tracking/HeadOrientation.h"
#include "tracking/PoseMessage.h"

#include <gtest/gtest.h>

#include <limits>

using namespace orvane;

namespace
{
// The literal's type picks the OSC type: 10.0f becomes a float32 argument, 10 an int32. The
// address has to be one JUCE allows, as OSCAddressPattern throws on a malformed one.
juce::OSCMessage message (const juce::String& address, std::initializer_list<juce::OSCArgument> arguments)
{
    juce::OSCMessage m { juce::OSCAddressPattern (address) };
    for (const auto& a : arguments)
        m.addArgument (a);
    return m;
}

// Starts from a fresh orientation and sets the inverts before the first reading. A message that is
// not read is skipped, so a mistyped address shows up as unchanged angles, not as an error.
HeadPose::YawPitchRoll anglesAfter (std::initializer_list<juce::OSCMessage> messages, HeadOrientation::Inverts inverts = {})
{
    HeadOrientation orientation;
    orientation.setInverts (inverts);
    for (const auto& m : messages)
        if (const auto reading = readPoseMessage (m))
            orientation.apply (*reading);
    return orientation.current().toYawPitchRoll();
}

// Compares within a thousandth of a degree: angles that went through a quaternion in floating
// point do not come back exactly.
void expectAngles (HeadPose::YawPitchRoll actual, HeadPose::YawPitchRoll expected)
{
    EXPECT_NEAR (actual.yaw, expected.yaw, 1.0e-3);
    EXPECT_NEAR (actual.pitch, expected.pitch, 1.0e-3);
    EXPECT_NEAR (actual.roll, expected.roll, 1.0e-3);
}
} // namespace

TEST (PoseMessage, ReadsEveryShapeUnderAnyPrefixAndRefusesTheRest)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();

    struct Case
    {
        juce::OSCMessage message;
        bool accepted;
    };

    // Ints and floats are both accepted, a number sent as a string is not. The name has to be the
    // whole last part of the address in lower case: "/YPR", "/yprs" and "/ypr/x" are refused
    // although their arguments would fit.
    const Case cases[] = {
        { message ("/ypr", { 10.0f, 20.0f, 30.0f }), true },
        { message ("/orvane/ypr", { 10.0f, 20.0f, 30.0f }), true },
        { message ("/SceneRotator/ypr", { 10, 20, 30 }), true },
        { message ("/a/b/c/yaw", { 45.0f }), true },
        { message ("/pitch", { -5 }), true },
        { message ("/roll", { 5.0f }), true },
        { message ("/head/quaternion", { 1.0f, 0.0f, 0.0f, 0.0f }), true },
        { message ("/quat", { 1, 0, 0, 0 }), true },
        { message ("/ypr", { 10.0f, 20.0f }), false },
        { message ("/ypr", { 10.0f, 20.0f, 30.0f, 40.0f }), false },
        { message ("/ypr", { 10.0f, juce::String ("20"), 30.0f }), false },
        { message ("/ypr", { 10.0f, nan, 30.0f }), false },
        { message ("/yaw", { inf }), false },
        { message ("/quat", { 1.0f, 0.0f, 0.0f }), false },
        { message ("/YPR", { 10.0f, 20.0f, 30.0f }), false },
        { message ("/yprs", { 10.0f, 20.0f, 30.0f }), false },
        { message ("/ypr/x", { 10.0f, 20.0f, 30.0f }), false },
        { message ("/volume", { 1.0f }), false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (readPoseMessage (c.message).has_value(), c.accepted) << c.message.getAddressPattern().toString();
}

TEST (HeadOrientation, FollowsEachShapeWithInvertsAndRecentring)
{
    // Cosine and sine of 45 degrees, about 0.7071. A quaternion holds half the angle, so with w
    // first, { half, 0, 0, half } is a turn of 90 degrees about the vertical axis.
    const float half = std::sqrt (0.5f);

    expectAngles (anglesAfter ({ message ("/ypr", { 30.0f, 10.0f, -5.0f }) }), { 30, 10, -5 });
    // One axis at a time keeps the others.
    expectAngles (anglesAfter ({ message ("/ypr", { 30.0f, 10.0f, -5.0f }), message ("/yaw", { -60.0f }),
                                 message ("/roll", { 20 }) }),
                  { -60, 10, 20 });
    // A quaternion for a turn of 90 degrees left, then a pitch on top of it.
    expectAngles (anglesAfter ({ message ("/quat", { half, 0.0f, 0.0f, half }), message ("/pitch", { 15.0f }) }),
                  { 90, 15, 0 });
    // A quaternion too small to be a direction changes nothing.
    expectAngles (anglesAfter ({ message ("/yaw", { 40.0f }), message ("/quat", { 0.0f, 0.0f, 0.0f, 0.0f }) }),
                  { 40, 0, 0 });
    // The flags stand for yaw, pitch and roll in that order: 30 becomes -30, 10 stays and -5
    // becomes 5.
    expectAngles (anglesAfter ({ message ("/ypr", { 30.0f, 10.0f, -5.0f }) }, { true, false, true }), { -30, 10, 5 });
    // Inverts reach a pose sent as a quaternion too: the turn to 90 comes out as -90.
    expectAngles (anglesAfter ({ message ("/quat", { half, 0.0f, 0.0f, half }) }, { true, false, false }), { -90, 0, 0 });

    // Recentring makes the present yaw of 50 the new zero, and later readings count from there: 80
    // - 50 = 30.
    HeadOrientation orientation;
    orientation.apply (*readPoseMessage (message ("/yaw", { 50.0f })));
    orientation.recentre();
    expectAngles (orientation.current().toYawPitchRoll(), { 0, 0, 0 });
    orientation.apply (*readPoseMessage (message ("/yaw", { 80.0f })));
    expectAngles (orientation.current().toYawPitchRoll(), { 30, 0, 0 });
}
