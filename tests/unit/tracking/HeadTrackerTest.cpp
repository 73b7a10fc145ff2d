/*
 * Runs HeadTracker through its life with a real settings file and real UDP messages on the local
 * machine: switching on, turning, recentring, changing ports and switching off. Settings go in
 * through setSettings, which also writes them to the file, and poses come out through
 * poseForAudio, whose argument says whether the render is offline. That call gives no value when
 * the head should not turn the sound. Messages arrive some time after they are sent, so tests wait
 * on the accepted count before they look at the pose.
 */
#include "UdpPorts.h"
#include "tracking/HeadTracker.h"

#include <gtest/gtest.h>

#include <optional>

using namespace orvane;

namespace
{
HeadTrackingSettings listeningOn (int port)
{
    HeadTrackingSettings s;
    s.enabled = true;
    s.port = port;
    return s;
}

// Polls every 5 ms and returns as soon as the outcome holds, so the limit of 2000 * 5 ms = 10 s is
// only spent on a failure. The last call catches an outcome that came during the final sleep.
bool waitFor (const std::function<bool()>& outcome)
{
    for (int i = 0; i < 2000; ++i)
    {
        if (outcome())
            return true;
        juce::Thread::sleep (5);
    }
    return outcome();
}

class HeadTrackerTest : public ::testing::Test
{
protected:
    // The temporary name is used as a folder here, and it has to be emptied along with its removal
    // because the settings file lies inside.
    void TearDown() override { folder.getFile().deleteRecursively(); }

    juce::File settingsFile() const { return folder.getFile().getChildFile ("HeadTracking.xml"); }

    // A failed ASSERT leaves only this helper, not the calling test; the caller's wait for the
    // message count then ends the test.
    void send (int port, const juce::OSCMessage& message)
    {
        juce::OSCSender sender;
        ASSERT_TRUE (sender.connect ("127.0.0.1", port));
        ASSERT_TRUE (sender.send (message));
    }

    juce::TemporaryFile folder;
};
} // namespace

TEST_F (HeadTrackerTest, TurnsTheHeadFromMessagesOnItsPortAndOnlyLiveUnlessAskedForRenders)
{
    HeadTracker tracker (settingsFile());
    EXPECT_EQ (tracker.getStatus().state, HeadTracker::State::off);

    const int port = freeUdpPort();
    tracker.setSettings (listeningOn (port));
    ASSERT_EQ (tracker.getStatus().state, HeadTracker::State::listening);
    EXPECT_EQ (tracker.getStatus().port, port);
    // A negative time means that no message has come yet.
    EXPECT_LT (tracker.getStatus().secondsSinceLastMessage, 0.0);
    EXPECT_FALSE (tracker.poseForAudio (false).has_value()) << "facing front renders as without tracking";

    send (port, juce::OSCMessage ("/tracker/ypr", 90.0f, 0.0f, 0.0f));
    ASSERT_TRUE (waitFor ([&] { return tracker.getAcceptedMessageCount() == 1; }));
    EXPECT_GE (tracker.getStatus().secondsSinceLastMessage, 0.0);

    const auto live = tracker.poseForAudio (false);
    ASSERT_TRUE (live.has_value());
    EXPECT_NEAR (live->toYawPitchRoll().yaw, 90.0f, 0.01f);
    EXPECT_FALSE (tracker.poseForAudio (true).has_value()) << "an offline render ignores the head";

    // Starts from the tracker's current settings so that only inRenders differs. The pose received
    // earlier must outlast the change, as no further message is sent before the next check.
    auto settings = tracker.getSettings();
    settings.inRenders = true;
    tracker.setSettings (settings);
    EXPECT_TRUE (tracker.poseForAudio (true).has_value());
    EXPECT_EQ (tracker.getStatus().state, HeadTracker::State::listening) << "the port stays open";

    // The direction the head has now, 90 degrees, becomes the front, which leaves no turn to
    // apply.
    tracker.recentre();
    EXPECT_FALSE (tracker.poseForAudio (false).has_value());

    settings.enabled = false;
    tracker.setSettings (settings);
    EXPECT_EQ (tracker.getStatus().state, HeadTracker::State::off);
    EXPECT_FALSE (tracker.poseForAudio (false).has_value());

    // The machine's settings were written, whole, for the next session.
    EXPECT_TRUE (HeadTrackingSettings::load (settingsFile()) == settings);
}

TEST_F (HeadTrackerTest, ABusyPortIsReportedAndAnotherOneTakenWithoutRestarting)
{
    const int busyPort = freeUdpPort();
    // Held in an optional so that the port can be let go in the middle of the test.
    std::optional<HeldUdpPort> busy (busyPort);
    ASSERT_TRUE (busy->bound);
    HeadTracker tracker (settingsFile());
    tracker.setSettings (listeningOn (busyPort));
    EXPECT_EQ (tracker.getStatus().state, HeadTracker::State::portInUse);
    EXPECT_FALSE (tracker.poseForAudio (false).has_value());

    // Once the other program lets the port go, the same settings again take it.
    tracker.setSettings (listeningOn (busyPort));
    EXPECT_EQ (tracker.getStatus().state, HeadTracker::State::portInUse);
    busy.reset();
    // Settings equal to the current ones must still lead to a new attempt when the port is not
    // open; skipping them as unchanged would leave the tracker at portInUse.
    tracker.setSettings (listeningOn (busyPort));
    EXPECT_EQ (tracker.getStatus().state, HeadTracker::State::listening);

    const int free = freeUdpPort();
    tracker.setSettings (listeningOn (free));
    ASSERT_EQ (tracker.getStatus().state, HeadTracker::State::listening);

    send (free, juce::OSCMessage ("/yaw", -30.0f));
    ASSERT_TRUE (waitFor ([&] { return tracker.getAcceptedMessageCount() == 1; }));
    EXPECT_NEAR (tracker.getPose().toYawPitchRoll().yaw, -30.0f, 0.01f);
}

TEST_F (HeadTrackerTest, SettingsFileRoundTripsAndADamagedOneGivesTheDefaults)
{
    HeadTrackingSettings custom;
    custom.enabled = true;
    custom.port = 9001;
    custom.invertPitch = true;
    custom.inRenders = true;
    ASSERT_TRUE (custom.save (settingsFile()).wasOk());
    EXPECT_TRUE (HeadTrackingSettings::load (settingsFile()) == custom);

    // Port 80 is refused although it is a valid UDP port, 99999 exceeds the 16-bit limit of 65535,
    // and "8x" must not be read as 8. The other texts are empty, have another root element or
    // break off.
    const char* damaged[] = { "", "<HEAD_TRACKING enabled=\"1\" port=\"80\"/>", "<HEAD_TRACKING port=\"99999\"/>",
                              "<HEAD_TRACKING port=\"8x\"/>", "<OTHER enabled=\"1\"/>", "<HEAD_TRACKING" };

    for (const auto* text : damaged)
    {
        ASSERT_TRUE (settingsFile().replaceWithText (text));
        EXPECT_EQ (HeadTrackingSettings::load (settingsFile()).port, HeadTrackingSettings::defaultPort) << text;
    }

    EXPECT_FALSE (HeadTrackingSettings::load (folder.getFile().getChildFile ("missing.xml")).enabled);
}

TEST_F (HeadTrackerTest, AFixedPoseTurnsEveryRenderAndIgnoresMessages)
{
    HeadTracker tracker (settingsFile(), HeadPose::fromYawPitchRoll (45.0f, 0.0f, 0.0f));
    EXPECT_EQ (tracker.getStatus().state, HeadTracker::State::fixedPose);

    // If this message were accepted, it would turn the yaw from 45 to 0. Calling the handler
    // directly needs no open port.
    tracker.handleMessage (juce::OSCMessage ("/ypr", 0.0f, 0.0f, 0.0f));
    // The fixed pose reaches offline renders too, without inRenders being switched on.
    for (const bool offline : { false, true })
    {
        const auto pose = tracker.poseForAudio (offline);
        ASSERT_TRUE (pose.has_value());
        EXPECT_NEAR (pose->toYawPitchRoll().yaw, 45.0f, 0.01f);
    }

    // Held facing front, nothing turns and nothing says otherwise.
    HeadTracker front (settingsFile(), HeadPose {});
    // A fixed pose without any turn is reported as off, not as fixedPose.
    EXPECT_EQ (front.getStatus().state, HeadTracker::State::off);
    EXPECT_FALSE (front.poseForAudio (true).has_value());
}
