/*
 * Checks which latency the host is told, and when. A call to prepareToPlay sets it at once from
 * the rate, the mode and the path in force, whereas a mode change met while processing reaches the
 * host only once the message loop runs.
 */
#include "shell/ProcessorHarness.h"

#include <gtest/gtest.h>

TEST (ProcessorLatency, PreparationReportsTheBinauralLatencyOnlyWhenItWillBeUsed)
{
    struct Case { const char* what; double rate; bool binaural; bool pathOn; bool withPath; int latency; };
    // The non-zero figures are 2 ms in whole samples: 48000 * 0.002 = 96, and 44100 * 0.002 =
    // 88.2, which gives 88. Rates of 8 and 384 kHz still get a latency, 4 and 400 kHz none.
    const Case cases[] = {
        { "binaural at 48 kHz, path playing", 48000.0, true, true, true, 96 },
        { "binaural at 44.1 kHz, source DAW", 44100.0, true, false, false, 88 },
        { "binaural at 8 kHz", 8000.0, true, false, false, 16 },
        { "binaural at 384 kHz", 384000.0, true, false, false, 768 },
        { "binaural, empty path to play", 48000.0, true, true, false, 0 },
        { "stereo", 48000.0, false, false, false, 0 },
        { "rate too low for the renderer", 4000.0, true, false, false, 0 },
        { "rate too high for the renderer", 400000.0, true, false, false, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        PlayingProcessor p;
        p.setRaw ("binauralHQ", c.binaural ? 1.0f : 0.0f);
        p.setRaw ("pathOn", c.pathOn ? 1.0f : 0.0f);
        // The harness publishes a path when constructed, so a case without one has to take it
        // away.
        if (! c.withPath)
            p.processor.publishPath (nullptr);

        p.processor.prepareToPlay (c.rate, 512);
        EXPECT_EQ (p.processor.getLatencySamples(), c.latency);
        EXPECT_EQ (p.processor.getReportedLatency(), c.latency);
    }
}

TEST (ProcessorLatency, ModeChangesReachTheHostThroughTheTimerOnly)
{
    PlayingProcessor p;
    p.setRaw ("pathOn", 0);
    p.setRaw ("x", 0.5f);
    p.processor.prepareToPlay (48000.0, 480);
    p.block (0.0);
    EXPECT_EQ (p.processor.getLatencySamples(), 0);

    // The message loop runs until the host has heard, or a deadline only silence reaches.
    const auto waitForLatency = [&p] (int wanted)
    {
        // The deadline is 3000 turns of 10 ms, about 30 seconds.
        for (int i = 0; i < 3000 && p.processor.getLatencySamples() != wanted; ++i)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
    };

    // The audio thread only asks; the host hears it from the message thread, at its timer.
    p.setRaw ("binauralHQ", 1);
    p.block (0.02);
    EXPECT_EQ (p.processor.getLatencySamples(), 0);
    waitForLatency (96);
    EXPECT_EQ (p.processor.getLatencySamples(), 96);

    p.setRaw ("binauralHQ", 0);
    p.block (0.04);
    waitForLatency (0);
    EXPECT_EQ (p.processor.getLatencySamples(), 0);
}
