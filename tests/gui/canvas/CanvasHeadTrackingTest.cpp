#include "CanvasFixture.h"
#include "HeadTrackingFixture.h"
#include "PixelChecks.h"
#include "support/Utf8.h"

#include "ui/CanvasHeadTracking.h"
#include "ui/HeadTrackingTexts.h"

namespace
{
using State = orvane::HeadTracker::State;

struct Changed
{
    int count = 0;
    juce::Point<float> mean;
};

// The pixels that differ between two pictures below the badges' row, and where they lie.
Changed changedBelowBadges (const juce::Image& a, const juce::Image& b)
{
    Changed changed;
    double x = 0, y = 0;
    for (int row = 50; row < a.getHeight(); ++row)
        for (int column = 0; column < a.getWidth(); ++column)
            if (a.getPixelAt (column, row) != b.getPixelAt (column, row))
            {
                ++changed.count;
                x += column;
                y += row;
            }
    if (changed.count > 0)
        changed.mean = { (float) (x / changed.count), (float) (y / changed.count) };
    return changed;
}

class CanvasHeadTrackingTest : public HomeBeforeProcessor, public CanvasTest
{
protected:
    void TearDown() override
    {
        setReceiver (tracker(), false, orvane::HeadTrackingSettings::defaultPort);
        CanvasTest::TearDown();
    }

    orvane::HeadTracker& tracker() { return host.processor.getHeadTracker(); }
    juce::Image snapshot() { return canvas->createComponentSnapshot (canvas->getLocalBounds()); }
};

// A scene filled from a tracker of its own, after one status read.
struct FilledScene
{
    explicit FilledScene (orvane::HeadTracker& tracker)
    {
        orvane::CanvasHeadTracking view;
        view.tick (tracker);
        view.fill (scene, tracker);
    }

    orvane::MotionPath path;
    orvane::CanvasScene scene { 986.0f, 543.0f, path };
};
} // namespace

// The head faces where the tracker says, in the canvas's axes: front up (y = -1), left to
// the left (x = -1); with tracking off again the canvas is what it was, pixel for pixel.
TEST_F (CanvasHeadTrackingTest, HeadTurnsWithTheYawAndTrackingOffLeavesTheCanvasAsBefore)
{
    const auto still = snapshot();
    ASSERT_TRUE (orvane::test::pixels::identical (snapshot(), still));
    const auto head = screenOf (0.0f, 0.0f);

    const int port = freeUdpPort();
    setReceiver (tracker(), true, port);
    ASSERT_EQ (tracker().getStatus().state, State::listening);

    struct Case { float yaw; float dx, dy; const char* name; }; // the side the changes lie on
    const Case cases[] = {
        { 90.0f, -1.0f, 0.0f, "head-turned-left" },
        { -90.0f, 1.0f, 0.0f, "head-turned-right" },
        { 0.0f, 0.0f, -1.0f, "head-tracked-front" },
        { 180.0f, 0.0f, 1.0f, "head-turned-round" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        tracker().handleMessage (juce::OSCMessage ("/ypr", c.yaw, 0.0f, 0.0f));
        Changed changed;
        juce::Image turned;
        ASSERT_TRUE (waitUntil ([&] {
            turned = snapshot();
            changed = changedBelowBadges (still, turned);
            return changed.count > 1500 && (c.dx == 0.0f || c.dx * (changed.mean.x - head.x) > 20.0f)
                && (c.dy == 0.0f || c.dy * (changed.mean.y - head.y) > 10.0f);
        })) << changed.count << " changed around " << changed.mean.x - head.x << ", " << changed.mean.y - head.y;

        if (c.dx == 0.0f)
        {
            EXPECT_LT (std::abs (changed.mean.x - head.x), 6.0f);
        }
        saveCanvasPicture (turned, c.name);
    }

    setReceiver (tracker(), false, port);
    EXPECT_TRUE (waitUntil ([&] { return orvane::test::pixels::identical (snapshot(), still); }));
}

// The badge and the yaw come from the receiver's state: none while it is off, the error
// without a turn while its port cannot be opened.
TEST (CanvasHeadTracking, SceneShowsTheReceiverAndTheHeadOnlyWhileTracking)
{
    juce::TemporaryFile file (".xml");
    using namespace orvane::headTrackingTexts;

    {
        orvane::HeadTracker off (file.getFile());
        const FilledScene filled (off);
        EXPECT_EQ (filled.scene.headTrackingBadge, "");
        EXPECT_FALSE (filled.scene.headYaw.has_value());
    }
    {
        orvane::HeadTracker fixed (file.getFile(), orvane::HeadPose::fromYawPitchRoll (30.0f, 10.0f, 0.0f));
        const FilledScene filled (fixed);
        EXPECT_EQ (filled.scene.headTrackingBadge, badge ({ State::fixedPose, 8000, -1.0 }));
        ASSERT_TRUE (filled.scene.headYaw.has_value());
        EXPECT_FLOAT_EQ (*filled.scene.headYaw, 30.0f);
    }

    orvane::HeadTracker listening (file.getFile());
    const int port = freeUdpPort();
    setReceiver (listening, true, port);
    listening.handleMessage (juce::OSCMessage ("/ypr", 37.3f, 0.0f, 0.0f));
    {
        const FilledScene filled (listening);
        EXPECT_TRUE (filled.scene.headTrackingBadge.startsWith (orvane::test::utf8 ("HEAD TRACKING \xc2\xb7 PORT ") + juce::String (port)));
        EXPECT_FALSE (filled.scene.headTrackingFault);
        EXPECT_EQ (filled.scene.headYaw, 37.5f); // drawn in steps of half a degree
    }

    // Another receiver of the process holds the port now.
    orvane::HeadTracker second (juce::TemporaryFile (".xml").getFile());
    setReceiver (second, true, port);
    ASSERT_EQ (second.getStatus().state, State::portInUse);
    const FilledScene busy (second);
    EXPECT_EQ (busy.scene.headTrackingBadge, badge ({ State::portInUse, port, -1.0 }));
    EXPECT_TRUE (busy.scene.headTrackingFault);
    EXPECT_FALSE (busy.scene.headYaw.has_value());
}
