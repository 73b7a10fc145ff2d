#include "BundleWindowFixture.h"
#include "TestPointer.h"

namespace
{
using BundleCanvasWheelTest = BundleWindowTest;

// Counts what the host hears of one parameter.
struct HostParameterWatch : juce::AudioProcessorParameter::Listener
{
    void parameterValueChanged (int, float) override { ++changes; }
    void parameterGestureChanged (int, bool starting) override { ++(starting ? begins : ends); }
    int changes = 0, begins = 0, ends = 0;
};
} // namespace

// The wheel turned while drawing raises the pen without a host gesture per notch; the host
// hears the final height once, when the stroke ends, and saves it with the project.
TEST_F (BundleCanvasWheelTest, TheWheelDuringAStrokeReachesTheHostOnceAtTheRelease)
{
    TestPointer pointer;
    if (! pointer.isAvailable())
        GTEST_SKIP() << "the X server has no XTest extension";

    openEditor();
    HostParameterWatch watch;
    auto* z = plugin->findParameter ("z")->parameter;
    z->addListener (&watch);

    // The canvas lies at (58, 82), 986 x 543, in the 1184 x 800 window. The X server hands
    // the events over in order, so the notches are handled before the release.
    pointer.moveTo (58 + 300, 82 + 311);
    pointer.button (true);
    pointer.moveTo (58 + 340, 82 + 311);
    pointer.wheelUp();
    pointer.wheelUp();
    pointer.button (false);

    // One gesture with one value, at the release: a gesture per notch would count three.
    EXPECT_TRUE (waitUntil ([&] { return watch.ends >= 1; }));
    EXPECT_EQ (watch.begins, 1);
    EXPECT_EQ (watch.ends, 1);
    EXPECT_EQ (watch.changes, 1);
    z->removeListener (&watch);

    // A notch is 50/256 of a wheel step of 0.24, about 0.047, and Z keeps to steps of 0.01:
    // 0.05, then 0.10.
    EXPECT_NEAR (storedValue ("z"), 0.10, 1.0e-6);
}
