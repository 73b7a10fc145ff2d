/*
 * Feeds raw OSC datagrams straight into HeadTracker::handleDatagram, so the results don't depend
 * on network delivery or timing. The tracker gets its port from a settings file that enabledOn
 * saves first, and it tries to open that port while being constructed. What a datagram did is read
 * from the accepted message count and the pose offered to the audio.
 */
#include "OscPacket.h"
#include "UdpPorts.h"
#include "tracking/HeadTracker.h"

#include <gtest/gtest.h>

#include <limits>

using namespace orvane;

namespace
{
// A settings file enabling the receiver on a port.
juce::File enabledOn (const juce::TemporaryFile& file, int port)
{
    HeadTrackingSettings settings;
    settings.enabled = true;
    settings.port = port;
    EXPECT_TRUE (settings.save (file.getFile()).wasOk());
    return file.getFile();
}
} // namespace

TEST (HeadTrackerDatagrams, APortAnotherProgramHoldsIsNamedAndTurnsNothing)
{
    const juce::TemporaryFile file (".xml");
    juce::DatagramSocket otherProgram (false); // JUCE's sockets allow the address to be reused
    // Port 0 lets the system choose a free port, which getBoundPort then reports. The socket must
    // stay alive until the tracker has tried the same port.
    ASSERT_TRUE (otherProgram.bindToPort (0));

    HeadTracker tracker (enabledOn (file, otherProgram.getBoundPort()));
    EXPECT_EQ (tracker.getStatus().state, HeadTracker::State::portInUse);

    // A well-formed message that would turn the head by 90 degrees, so only the missing port can
    // explain why it is not counted.
    const auto turn = OscPacket::message ("/ypr", { 90, 0, 0 });
    tracker.handleDatagram (turn.data(), turn.size());
    EXPECT_EQ (tracker.getAcceptedMessageCount(), 0u);
    EXPECT_FALSE (tracker.poseForAudio (false).has_value());
}

TEST (HeadTrackerDatagrams, OnlyWellFormedPoseMessagesCount)
{
    const juce::TemporaryFile file (".xml");
    const int port = freeUdpPort();

    HeadTracker tracker (enabledOn (file, port));
    // A tracker without its port counts nothing, as the test above shows, and the cases expecting
    // 0 would then pass for the wrong reason.
    ASSERT_EQ (tracker.getStatus().state, HeadTracker::State::listening);

    const auto ypr = OscPacket::message ("/orvane/ypr", { 30, 0, 0 });
    const float nan = std::numeric_limits<float>::quiet_NaN();

    struct Case
    {
        const char* what;
        OscPacket datagram;
        std::uint64_t counted;
    };

    // A bundle counts by its messages, so a yaw and a quaternion make 2, and the quaternion need
    // not have unit length. One broken element voids the whole bundle, including the good message
    // before it. The last part of the address must match in full: "yawn" is not "yaw".
    const Case cases[] = {
        { "a ypr", ypr, 1 },
        { "a bundle of a yaw and a quaternion",
          OscPacket::bundle().element (OscPacket::message ("/yaw", { 10 })).element (
              OscPacket::message ("/q/quat", { 1, 0, 0, 0.2f })),
          2 },
        { "a good message, then a broken element", OscPacket::bundle().element (ypr).element (ypr, 1000), 0 },
        { "a NaN", OscPacket::message ("/ypr", { nan, 0, 0 }), 0 },
        { "a zero quaternion", OscPacket::message ("/quaternion", { 0, 0, 0, 0 }), 0 },
        { "another address", OscPacket::message ("/orvane/yawn", { 10 }), 0 },
        { "strings", OscPacket().text ("/ypr").text (",sss").text ("1").text ("2").text ("3"), 0 },
        { "an address that is not UTF-8", OscPacket::message ("/y\xb7\xaf/ypr", { 10, 0, 0 }), 0 },
    };

    for (const auto& c : cases)
    {
        // The tracker is shared by the cases and its count keeps growing, so the difference is
        // what gets compared.
        const auto before = tracker.getAcceptedMessageCount();
        tracker.handleDatagram (c.datagram.data(), c.datagram.size());
        EXPECT_EQ (tracker.getAcceptedMessageCount() - before, c.counted) << c.what;
    }
}
