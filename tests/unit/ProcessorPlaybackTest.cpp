/*
 * Plays a processor block by block at chosen beats and checks the state it publishes, plus the
 * first output sample where a path restarts. Each test builds its own processor, and the order of
 * its blocks matters: earlier ones set up the playing, held or stopped state that the next one
 * starts from.
 */
#include "ProcessorHarness.h"

#include <gtest/gtest.h>


TEST (ProcessorPlayback, PublishesTheTransportAndTheLastPosition)
{
    PlayingProcessor p;
    p.setRaw ("length", 0); // one beat per cycle
    p.block (2.0);
    p.block (2.25);

    EXPECT_EQ (p.processor.lastPpq.load(), 2.25);
    EXPECT_TRUE (p.processor.isPlaying.load());
    // Progress belongs to the block's last sample, while lastPpq keeps its first beat: 479 samples
    // at 24000 a beat add about 0.02 to 0.25, so x is near 2 * 0.27 - 1 = -0.46.
    const float progress = 0.25f + 479.0f / 24000.0f;
    EXPECT_NEAR (p.processor.cycleProgress.load(), progress, 1.0e-6);
    EXPECT_NEAR (p.processor.takeProgress.load(), progress, 1.0e-6);
    EXPECT_NEAR (p.processor.currentPositionX.load(), 2.0f * progress - 1.0f, 1.0e-5);

    p.block (2.5, false);
    EXPECT_FALSE (p.processor.isPlaying.load());
    EXPECT_EQ (p.processor.currentPositionX.load(), -1.0f); // stopped: first point
}

TEST (ProcessorPlayback, NewPathStartsOnTheNextBarAndPublishesTheWait)
{
    PlayingProcessor p;
    p.setRaw ("triggerMode", 2);
    p.block (4.0);
    p.block (5.0);
    const float heldX = p.processor.currentPositionX.load();

    p.processor.pathChanged = true;
    // Beat 5.3 lies inside the bar from 4 to 8, so the request is taken but the position holds
    // until the block at 8.
    p.block (5.3);
    EXPECT_FALSE (p.processor.pathChanged.load()); // consumed
    EXPECT_TRUE (p.processor.waitingForTrigger.load());
    EXPECT_EQ (p.processor.pendingTriggerMode.load(), 2);
    EXPECT_EQ (p.processor.currentPositionX.load(), heldX);

    p.block (8.0);
    EXPECT_FALSE (p.processor.waitingForTrigger.load());
    EXPECT_EQ (p.processor.pendingTriggerMode.load(), 0);
    // The path starts exactly on the bar: x = -1, left at full level, right silent.
    EXPECT_NEAR (p.buffer.getSample (0, 0), 1.0f, 1.0e-6);
    EXPECT_NEAR (p.buffer.getSample (1, 0), 0.0f, 1.0e-6);
}

TEST (ProcessorPlayback, RequestsMadeWhileStoppedWaitForThePlay)
{
    PlayingProcessor p;
    p.setRaw ("triggerMode", 1);
    p.block (3.5, false);
    p.processor.pathChanged = true;
    p.processor.anchorCaptureRequested = true;
    p.block (3.6, false);
    // Stopped blocks leave both requests set; the first playing block takes them.
    EXPECT_TRUE (p.processor.pathChanged.load());
    EXPECT_TRUE (p.processor.anchorCaptureRequested.load());

    // The transport start is then a changed restart: the trigger mode applies.
    p.block (3.7);
    EXPECT_FALSE (p.processor.pathChanged.load());
    EXPECT_FALSE (p.processor.anchorCaptureRequested.load());
    EXPECT_TRUE (p.processor.waitingForTrigger.load());
    EXPECT_EQ (p.processor.pendingTriggerMode.load(), 1);
}
