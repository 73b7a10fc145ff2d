/*
 * Plays single blocks at chosen beat positions and reads back, through the editor link, the
 * transport, position and trigger wait that the processor published. At 48 kHz and 120 bpm a beat
 * is 24000 samples, so a block of 480 covers 0.02 beats.
 */
#include "shell/ProcessorHarness.h"

#include <gtest/gtest.h>


TEST (ProcessorPlayback, PublishesTheTransportAndTheLastPosition)
{
    PlayingProcessor p;
    p.setRaw ("length", 0); // one beat per cycle
    p.block (2.0);
    p.block (2.25);

    EXPECT_EQ (p.processor.getEditorLink().getLastPpq(), 2.25);
    EXPECT_TRUE (p.processor.getEditorLink().isPlaying());
    // The published position is that of the block's last sample, index 479: 0.25 + 479 / 24000 is
    // about 0.26996. On the harness's line from x = -1 to 1 that gives x = 2 * 0.26996 - 1, about
    // -0.46.
    const float progress = 0.25f + 479.0f / 24000.0f;
    EXPECT_NEAR (p.processor.getEditorLink().getCycleProgress(), progress, 1.0e-6);
    EXPECT_NEAR (p.processor.getEditorLink().getTakeProgress(), progress, 1.0e-6);
    EXPECT_NEAR (p.processor.getEditorLink().getCurrentPosition().x, 2.0f * progress - 1.0f, 1.0e-5);

    p.block (2.5, false);
    EXPECT_FALSE (p.processor.getEditorLink().isPlaying());
    EXPECT_EQ (p.processor.getEditorLink().getCurrentPosition().x, -1.0f); // stopped: first point
}

TEST (ProcessorPlayback, NewPathStartsOnTheNextBarAndPublishesTheWait)
{
    PlayingProcessor p;
    p.setRaw ("triggerMode", 2);
    p.block (4.0);
    p.block (5.0);
    const float heldX = p.processor.getEditorLink().getCurrentPosition().x;

    p.processor.getEditorLink().requestRestart();
    // Bars start at beats 4 and 8 in 4/4, and this block ends at 5.32, so the restart is still
    // pending and the source stays where the last block left it.
    p.block (5.3);
    EXPECT_TRUE (p.processor.getEditorLink().isWaitingForTrigger());
    EXPECT_EQ (p.processor.getEditorLink().getPendingTriggerMode(), orvane::TriggerMode::nextBar);
    EXPECT_EQ (p.processor.getEditorLink().getCurrentPosition().x, heldX);

    p.block (8.0);
    EXPECT_FALSE (p.processor.getEditorLink().isWaitingForTrigger());
    EXPECT_EQ (p.processor.getEditorLink().getPendingTriggerMode(), orvane::TriggerMode::now);
    // The path starts exactly on the bar: x = -1, left at full level, right silent.
    EXPECT_NEAR (p.buffer.getSample (0, 0), 1.0f, 1.0e-6);
    EXPECT_NEAR (p.buffer.getSample (1, 0), 0.0f, 1.0e-6);
}

TEST (ProcessorPlayback, RequestsMadeWhileStoppedWaitForThePlay)
{
    PlayingProcessor p;
    p.setRaw ("triggerMode", 1);
    p.block (3.5, false);
    p.processor.getEditorLink().requestRestart();
    p.block (3.6, false);
    EXPECT_FALSE (p.processor.getEditorLink().isWaitingForTrigger());

    // The transport start is then a changed restart: the trigger mode applies.
    p.block (3.7);
    // The block runs from beat 3.7 to 3.72 and does not reach beat 4, so the wait is still on when
    // it ends.
    EXPECT_TRUE (p.processor.getEditorLink().isWaitingForTrigger());
    EXPECT_EQ (p.processor.getEditorLink().getPendingTriggerMode(), orvane::TriggerMode::nextBeat);
}
