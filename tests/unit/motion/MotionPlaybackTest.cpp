/*
 * Drives a MotionPlayback block by block and checks the position and progress it gives for chosen
 * song positions. The helper paths encode progress or beat in x, so a single float shows where
 * playback stands. Player bundles a path, settings, sources and a playback, and its successive
 * calls form one transport history, since the start point and a pending trigger carry over from
 * block to block. That is why beginBlock comes before sampling, and why some calls exist only to
 * start the transport. The last test instead feeds two instances the same blocks and compares
 * sampleRun with sampleAt.
 */
#include "motion/MotionPlayback.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
using orvane::BlockTransport;
using orvane::MotionPath;
using orvane::MotionPoint;
using orvane::MotionPlayback;
using orvane::PlaybackSettings;
using orvane::DrawMode;
using orvane::TriggerMode;

constexpr double rate = 48000.0;
constexpr double beatsPerSample = 120.0 / (rate * 60.0); // 1/24000 at 120 bpm

// A straight line from x = -1 to x = +1: the sampled x tells the progress, x = 2p - 1.
MotionPath line (double lastBeat = 1.0, double anchor = 0.0)
{
    MotionPath p;
    p.anchorPpq = anchor;
    // The fourth value of a point is its beat. With a drawn path the chosen cycle length stretches
    // the whole line, so a one-beat line set to one bar takes 4 beats; lastBeat sets the duration
    // only when the full take length is chosen.
    p.points = { { -1.0f, 0.0f, 0.0f, 0.0 }, { 1.0f, 0.0f, 0.0f, lastBeat } };
    p.rebuildGeometry();
    return p;
}

// A live take with points on every beat from 0 to 6; x tells the beat, x = beat/3 - 1.
MotionPath take (double anchor)
{
    MotionPath p;
    p.anchorPpq = anchor;
    for (int b = 0; b <= 6; ++b)
        p.points.push_back ({ (float) b / 3.0f - 1.0f, 0.0f, 0.0f, (double) b });
    // The geometry is derived from the points, so it is rebuilt once they are all in place.
    p.rebuildGeometry();
    return p;
}

// Leaves bpm at its default, which the sample counts in these tests take to be 120. beatsPerBar
// counts quarter notes, so 6/8 is 3.0.
BlockTransport playingAt (double ppq, double beatsPerBar = 4.0)
{
    BlockTransport t;
    t.ppq = ppq;
    t.beatsPerBar = beatsPerBar;
    t.playing = true;
    return t;
}

// In the cases below, lengthIndex 0 is one beat, 2 one bar, 4 four bars, 9 128 bars, and 10 the
// length of the take itself.
PlaybackSettings drawn (int lengthIndex, bool loop = true, TriggerMode trigger = TriggerMode::now)
{
    PlaybackSettings s;
    s.lengthIndex = lengthIndex;
    s.loop = loop;
    s.triggerMode = trigger;
    return s;
}

PlaybackSettings live (int lengthIndex)
{
    auto s = drawn (lengthIndex);
    s.drawMode = DrawMode::liveDraw;
    return s;
}

// Path and settings are handed over again at each block, so a test may change them between calls.
// The playback persists, so the order of calls matters: the first block with a playing transport
// is the transport start, and later ones continue from it.
struct Player
{
    Player (MotionPath p, PlaybackSettings s) : path (std::move (p)), settings (s) {}

    MotionPath path;
    PlaybackSettings settings;
    MotionPlayback playback;
    MotionPlayback::Sources sources;

    void block (double ppq, MotionPlayback::Requests r = {}, double beatsPerBar = 4.0)
    {
        playback.beginBlock (playingAt (ppq, beatsPerBar), rate, settings, path, r);
    }

    // Starts the block at ppq and returns the sample at that position.
    MotionPlayback::Sample at (double ppq, MotionPlayback::Requests r = {})
    {
        block (ppq, r);
        return playback.sampleAt (0, sources);
    }
};
} // namespace

TEST (MotionPlayback, PathDrawFollowsTheCycleFromTheTransportStart)
{
    struct Case { const char* what; int lengthIndex; bool loop; double ppq; float progress; };
    const Case cases[] = {
        { "1 bar, looped, half way", 2, true, 12.0, 0.5f },
        { "1 bar, looped, next cycle", 2, true, 14.0, 0.0f },
        { "1 bar, looped, quarter into the third", 2, true, 19.0, 0.25f },
        { "1 bar, once, at the end", 2, false, 14.0, 1.0f },
        { "1 bar, once, long after", 2, false, 40.0, 1.0f },
        { "1 beat, looped", 0, true, 10.25, 0.25f },
        { "128 bars, looped", 9, true, 138.0, 0.25f },
        { "full take of a one-beat line", 10, true, 10.5, 0.5f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Player p { line(), drawn (c.lengthIndex, c.loop) };
        // This call only sets the start; the next one is measured from it. For example, ppq 19 is
        // 9 beats on, or 2.25 bars, which leaves 0.25 when looped, while an unlooped path stays at
        // 1 from ppq 14 onwards.
        p.at (10.0); // the transport starts at ppq 10
        const auto s = p.at (c.ppq);

        EXPECT_NEAR (s.takeProgress, c.progress, 1.0e-6);
        // For a drawn path the take fills the cycle, so both progresses agree. They can differ for
        // a live take, as LiveTakeReplaysFromItsAnchor shows.
        EXPECT_EQ (s.takeProgress, s.cycleProgress);
        EXPECT_NEAR (s.position.x, 2.0f * c.progress - 1.0f, 1.0e-5);
    }
}

TEST (MotionPlayback, SamplesAdvanceAtTheHostTempo)
{
    Player p { line(), drawn (0) }; // one beat per cycle
    // Both samples below lie in this one block, so the progress comes from the sample offset
    // alone: 12000 samples at 1/24000 beat each are half a beat.
    p.block (0.0);

    // 480 samples at 120 bpm and 48 kHz cover 0.02 beats.
    EXPECT_NEAR (p.playback.sampleAt (480, p.sources).takeProgress, 0.02f, 1.0e-6);
    EXPECT_NEAR (p.playback.sampleAt (12000, p.sources).takeProgress, 0.5f, 1.0e-6);
}

// The start is the first beat or bar strictly after the publishing position: published at 4.0 with
// nextBeat it is 5.0, not 4.0, and published at 8.0 with nextBar in 4/4 it is 12.0.
TEST (MotionPlayback, QuantisedStartsWaitForTheNextBeatOrBar)
{
    struct Case { const char* what; TriggerMode trigger; double publishedAt; double beatsPerBar; double start; };
    const Case cases[] = {
        { "next bar in 4/4", TriggerMode::nextBar, 5.3, 4.0, 8.0 },
        { "next beat published on a beat", TriggerMode::nextBeat, 4.0, 4.0, 5.0 },
        { "next beat", TriggerMode::nextBeat, 4.2, 4.0, 5.0 },
        { "next bar in 6/8", TriggerMode::nextBar, 4.5, 3.0, 6.0 },
        { "next bar published on a bar", TriggerMode::nextBar, 8.0, 4.0, 12.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Player p { line(), drawn (2, true, c.trigger) };
        p.sources.held = { 0.3f, -0.2f, 0.1f, 0.0 };
        // The transport has to be running already when the path is published, because a transport
        // start begins the path at once whatever the trigger mode.
        p.block (0.0, {}, c.beatsPerBar);
        p.block (c.publishedAt, { true, false }, c.beatsPerBar);

        EXPECT_TRUE (p.playback.isWaitingForTrigger());
        EXPECT_EQ (p.playback.getPendingTriggerMode(), c.trigger);

        // Until the start the source holds where it was.
        EXPECT_EQ (p.playback.sampleAt (0, p.sources).position.x, 0.3f);
        EXPECT_EQ (p.playback.sampleAt (0, p.sources).position.y, -0.2f);

        // A block just before the start: still waiting; its samples start the path exactly on time.
        const double before = c.start - 0.5;
        p.block (before, {}, c.beatsPerBar);
        EXPECT_TRUE (p.playback.isWaitingForTrigger());
        // Half a beat is 12000 samples. Rounding matters because the division may land a hair
        // below the whole number, and truncation would then give 11999.
        const int startSample = (int) std::llround ((c.start - before) / beatsPerSample);
        EXPECT_EQ (p.playback.sampleAt (startSample - 1, p.sources).position.x, 0.3f);
        EXPECT_EQ (p.playback.sampleAt (startSample, p.sources).position.x, -1.0f);
        EXPECT_EQ (p.playback.sampleAt (startSample, p.sources).takeProgress, 0.0f);

        // Once a block begins at the start itself, the wait is over and the pending mode reads as
        // now again.
        p.block (c.start, {}, c.beatsPerBar);
        EXPECT_FALSE (p.playback.isWaitingForTrigger());
        EXPECT_EQ (p.playback.getPendingTriggerMode(), TriggerMode::now);
    }
}

TEST (MotionPlayback, TransportStartAndLiveDrawIgnoreTheTriggerMode)
{
    // The transport start itself starts at once, and so does a new live take.
    Player drawnPlayer { line(), drawn (2, true, TriggerMode::nextBar) };
    drawnPlayer.at (5.3);
    EXPECT_FALSE (drawnPlayer.playback.isWaitingForTrigger());
    // One beat after the start at 5.3, in a cycle of 4 beats, gives 0.25; a start held back to the
    // bar at 8.0 could not give this.
    EXPECT_EQ (drawnPlayer.at (6.3).takeProgress, 0.25f);

    Player livePlayer { take (5.3), live (2) };
    livePlayer.settings.triggerMode = TriggerMode::nextBar;
    livePlayer.at (5.3);
    livePlayer.at (5.5, { true, false });
    EXPECT_FALSE (livePlayer.playback.isWaitingForTrigger());
}

// A live take is timed from its anchor at ppq 16, not from the transport start at 10. In these
// cases the cycle is the longer of the chosen length and the 6-beat take. With one bar, ppq 25 is
// 9 beats on and wraps to beat 3. With four bars, ppq 27 is 11 beats on: the take has ended and
// rests on beat 6 while the cycle stands at 11/16.
TEST (MotionPlayback, LiveTakeReplaysFromItsAnchor)
{
    struct Case { const char* what; int lengthIndex; double ppq; double beat; float cycle; };
    const Case cases[] = {
        { "bar shorter than the take: cycle is the take", 2, 25.0, 3.0, 0.5f },
        { "second run of the take", 2, 25.0 + 6.0, 3.0, 0.5f },
        { "4 bars: playing the take", 4, 19.0, 3.0, 3.0f / 16.0f },
        { "4 bars: resting on the last point", 4, 27.0, 6.0, 11.0f / 16.0f },
        { "4 bars: near the end of the cycle", 4, 31.9, 6.0, 15.9f / 16.0f },
        { "4 bars: next cycle", 4, 33.0, 1.0, 1.0f / 16.0f },
        { "before the anchor", 2, 12.0, 0.0, 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Player p { take (16.0), live (c.lengthIndex) };
        p.at (10.0);
        const auto s = p.at (c.ppq);

        EXPECT_NEAR (s.position.x, (float) c.beat / 3.0f - 1.0f, 1.0e-5);
        EXPECT_NEAR (s.takeProgress, c.beat / 6.0, 1.0e-6);
        EXPECT_NEAR (s.cycleProgress, c.cycle, 1.0e-6);
    }
}

TEST (MotionPlayback, ReplayNowMovesTheAnchorUntilTheTransportStops)
{
    Player p { take (16.0), live (10) };
    p.at (30.0);
    EXPECT_NEAR (p.at (40.0, { false, true }).position.x, -1.0f, 1.0e-6);   // beat 0 at the new anchor
    EXPECT_NEAR (p.at (41.5).position.x, 1.5f / 3.0f - 1.0f, 1.0e-5);

    p.playback.beginBlock ({}, rate, p.settings, p.path, {}); // stopped
    p.at (41.5);                                              // plays again: the take's own anchor
    EXPECT_NEAR (p.at (41.5).position.x, std::fmod (41.5 - 16.0, 6.0) / 3.0 - 1.0, 1.0e-5);
}

// Neither the song position nor the sample offset may move the point while stopped. ppq 21.7 is
// chosen off the start: for the live full take it would be 18.7 beats past the anchor, which wraps
// to beat 0.7 and not to the first point. The drawn cases also ask for nextBar, yet nothing is
// left waiting.
TEST (MotionPlayback, StoppedTransportSitsOnTheFirstPoint)
{
    for (int lengthIndex : { 0, 4, 10 })
        for (bool loop : { false, true })
            for (bool isLive : { false, true })
            {
                Player p { take (3.0), isLive ? live (lengthIndex) : drawn (lengthIndex, loop, TriggerMode::nextBar) };
                // live() has no loop argument and always turns looping on, so the flag is set here
                // for both draw modes.
                p.settings.loop = loop;
                BlockTransport stopped;
                stopped.ppq = 21.7;
                p.playback.beginBlock (stopped, rate, p.settings, p.path, {});
                const auto s = p.playback.sampleAt (100, p.sources);

                EXPECT_EQ (s.position.x, -1.0f);
                EXPECT_FALSE (p.playback.isWaitingForTrigger());
            }
}

TEST (MotionPlayback, HostJumpingBackwardsDoesNotRestart)
{
    Player p { line(), drawn (2) };
    p.sources.held = { 0.5f, 0.0f, 0.0f, 0.0 };
    p.at (10.0);
    p.at (11.0);
    EXPECT_EQ (p.at (9.0).position.x, 0.5f);                 // before the start: held
    // With the start kept at 10 this is 2 of 4 beats, so 0.5; a restart at the jump to 9 would
    // give 0.75.
    EXPECT_NEAR (p.at (12.0).takeProgress, 0.5f, 1.0e-6);    // the start is still ppq 10
}

// Turning the path off selects the parameters even while the UI is active; otherwise an active UI
// overrides the path. A path with fewer than two points falls back to the parameters, and only
// that case reports nothingToPlay.
TEST (MotionPlayback, PositionSourcesTakePrecedenceInOrder)
{
    const MotionPoint params { 0.1f, 0.2f, 0.3f, 0.0 };
    const MotionPoint pen { -0.4f, 0.5f, -0.6f, 0.0 };

    struct Case { const char* what; bool pathOn; bool uiActive; size_t points; float expectedX; bool passThrough; };
    const Case cases[] = {
        { "source DAW", false, true, 2, params.x, false },
        { "drawing on the canvas", true, true, 2, pen.x, false },
        { "empty path", true, false, 0, params.x, true },
        { "one-point path", true, false, 1, params.x, true },
        { "a path", true, false, 2, 0.0f, false }, // half way along the line
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto path = line();
        // Cutting the line to 0 or 1 points makes the unplayable paths; a size of 2 leaves it
        // whole.
        path.points.resize (c.points);
        path.rebuildGeometry();
        Player p { path, drawn (0) };
        p.settings.pathOn = c.pathOn;
        p.sources.parameters = params;
        p.sources.uiActive = c.uiActive;
        p.sources.ui = pen;
        p.at (0.0);

        EXPECT_NEAR (p.at (0.5).position.x, c.expectedX, 1.0e-6);
        EXPECT_EQ (p.playback.nothingToPlay(), c.passThrough);
    }
}

// sampleRun takes its positions with vector code: on every instruction set this machine
// runs, a run gives exactly the samples sampleAt gives one by one, whatever the playback.
TEST (MotionPlayback, ARunOfSamplesIsTheSameAsTheSamplesOneByOne)
{
    MotionPath circle;
    // 33 points cover 32 steps, so the last one comes back to the first and the circle closes.
    for (int i = 0; i <= 32; ++i)
    {
        const float a = 6.2831853f * (float) i / 32.0f;
        circle.points.push_back ({ -std::sin (a), -std::cos (a), 0.2f, (double) i });
    }
    circle.rebuildGeometry();

    auto smoothed = drawn (0);
    smoothed.smooth = 0.45f;

    struct Case { const char* what; MotionPath path; PlaybackSettings settings; double firstPpq, bpm; };
    // The tempos place events inside blocks. At 30000 bpm a one-beat cycle lasts 96 samples and
    // wraps several times per block; at 6000 bpm it lasts 480, so the unlooped line ends within
    // the first block of 512. Near ppq 1e7 a float resolves only whole beats, so the position
    // needs double precision to keep its fraction.
    const Case cases[] = {
        { "a beat a cycle, looping", circle, drawn (0), 3.0, 120.0 },
        { "a fast tempo, wrapping within blocks", circle, drawn (0), 0.0, 30000.0 },
        { "far into the song", circle, drawn (1), 1.0e7 + 0.3, 140.0 },
        { "once, running into the end", line(), drawn (0, false), 0.0, 6000.0 },
        { "rounded corners", circle, smoothed, 0.0, 600.0 },
        { "waiting for the next bar", circle, drawn (0, true, TriggerMode::nextBar), 0.5, 6000.0 },
    };

    for (const auto target : hwy::SupportedAndGeneratedTargets())
        for (const auto& c : cases)
        {
            SCOPED_TRACE (std::string (hwy::TargetName (target)) + ", " + c.what);
            // The target is forced only while the two instances are constructed, and 0 then lifts
            // the restriction. An instance that chose its vector code later, in sampleRun, would
            // not be tested on this target. Resetting here also means that an ASSERT leaving the
            // test early cannot leave the restriction in place.
            hwy::SetSupportedTargetsForTest (target);
            MotionPlayback byRun, bySample;
            hwy::SetSupportedTargetsForTest (0);
            MotionPlayback::Sources sources;
            sources.held = { 0.5f, 0.5f, 0.5f, 2.0 };
            // The run lengths add up to one block of 512 and mix long, odd and single-sample runs,
            // so the vector code meets leftovers of different sizes. None may exceed 256, the size
            // of positions.
            const int counts[] = { 256, 100, 1, 64, 91 };
            MotionPoint positions[256];
            auto transport = playingAt (c.firstPpq);
            transport.bpm = c.bpm;

            for (int block = 0; block < 40; ++block)
            {
                // A path published in the first block waits for its trigger, holding the last position.
                const MotionPlayback::Requests requests { block == 0, false };
                byRun.beginBlock (transport, rate, c.settings, c.path, requests);
                bySample.beginBlock (transport, rate, c.settings, c.path, requests);

                // k moves on only in the loop step, so the body and the step use the same entry of
                // counts.
                for (int start = 0, k = 0; start < 512; start += counts[k++ % 5])
                {
                    const int count = std::min (counts[k % 5], 512 - start);
                    const auto last = byRun.sampleRun (start, count, sources, positions);
                    MotionPlayback::Sample sample;

                    for (int i = 0; i < count; ++i)
                    {
                        sample = bySample.sampleAt (start + i, sources);
                        // Equality is exact, with no tolerance, so the vector code must round just
                        // as the single-sample path does.
                        ASSERT_EQ (positions[i].x, sample.position.x) << "block " << block << ", sample " << start + i;
                        ASSERT_EQ (positions[i].y, sample.position.y);
                        ASSERT_EQ (positions[i].z, sample.position.z);
                        ASSERT_EQ (positions[i].beat, sample.position.beat);
                    }

                    // sampleRun returns the progress of the run's final sample, which is what
                    // sample holds after the inner loop.
                    EXPECT_EQ (last.takeProgress, sample.takeProgress);
                    EXPECT_EQ (last.cycleProgress, sample.cycleProgress);
                }

                // Moves on by exactly the beats that 512 samples cover at this tempo, so the
                // blocks join without a gap or a jump.
                transport.ppq += 512 * c.bpm / (rate * 60.0);
            }
        }
}
