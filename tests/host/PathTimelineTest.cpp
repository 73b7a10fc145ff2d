/*
 * Builds plug-in states in memory, has them turned into a timeline, and checks the cycle length,
 * the beat marks and the positions along the path. The helpers assemble the two parts of a state,
 * its parameter tree and its motion path, and serialize them with the plug-in's own writer, so the
 * bytes follow the format that the timeline reads. The cases cover drawn shapes, live takes and
 * states that must be refused.
 */
#include "PathTimeline.h"

#include "state/PluginState.h"

#include <gtest/gtest.h>

using namespace orvane::host;

namespace
{
// Each pair becomes a PARAM child with an id and a value. Parameters left out are absent from the
// tree, so the reader's defaults apply.
juce::ValueTree parameters (std::initializer_list<std::pair<const char*, float>> values)
{
    juce::ValueTree state (orvane::PluginState::stateType);
    for (const auto& [id, value] : values)
    {
        juce::ValueTree p ("PARAM");
        p.setProperty ("id", id, nullptr);
        p.setProperty ("value", value, nullptr);
        state.appendChild (p, nullptr);
    }
    return state;
}

juce::MemoryBlock stateBytes (const juce::ValueTree& params, std::vector<orvane::MotionPoint> points, double anchor = 0.0)
{
    orvane::MotionPath path;
    path.anchorPpq = anchor;
    path.points = std::move (points);
    // The geometry is derived from the points, so it is rebuilt after they are set and before the
    // path is written.
    path.rebuildGeometry();
    return orvane::PluginState::write (params, {}, path);
}

// A unit square walked from front-left, clockwise seen from above: four equal sides.
const std::vector<orvane::MotionPoint> square { { -1, -1, 0, 0 }, { 1, -1, 0.5f, 1 }, { 1, 1, 1, 2 },
                                                { -1, 1, 0.5f, 3 }, { -1, -1, 0, 4 } };

// Compares the place alone; the fourth member of a point, its time, is ignored.
void expectAt (const orvane::MotionPoint& p, const orvane::MotionPoint& expected)
{
    EXPECT_NEAR (p.x, expected.x, 1.0e-4);
    EXPECT_NEAR (p.y, expected.y, 1.0e-4);
    EXPECT_NEAR (p.z, expected.z, 1.0e-4);
}
} // namespace

TEST (PathTimeline, ADrawnSquareOverOneBarPutsABeatOnEachCorner)
{
    PathTimeline t;
    juce::String error;
    ASSERT_TRUE (PathTimeline::fromPluginState (stateBytes (parameters ({ { "length", 2.0f } }), square), t, error)) << error;

    // Length value 2 stands for one bar of 4 beats. Marks are counted at both ends of the cycle,
    // hence five of them, the last back at the first corner.
    EXPECT_EQ (t.cycleBeats, 4.0);
    ASSERT_EQ (t.beats.size(), 5u);
    for (size_t k = 0; k < t.beats.size(); ++k)
    {
        SCOPED_TRACE (k);
        EXPECT_DOUBLE_EQ (t.beats[k].beat, (double) k);
        expectAt (t.beats[k].position, square[k]);
    }

    // Halfway along the first side at half a beat.
    const auto& half = t.samples[t.samples.size() / 8];
    // An eighth of a 4-beat cycle is half a beat. The tight tolerance needs evenly spaced samples
    // with both ends included and a count one above a multiple of 8.
    EXPECT_NEAR (half.beat, 0.5, 1.0e-9);
    expectAt (half.position, { 0.0f, -1.0f, 0.25f, 0.0 });
}

TEST (PathTimeline, LengthsAndModesGiveTheCycleThePlugInPlays)
{
    // The expected number of marks is the cycle in beats plus one. In live mode the longer of take
    // and length wins: a length of 1 beat against a take of 4 gives 4, a length of 8 beats gives
    // 8.
    struct Case
    {
        const char* what;
        std::initializer_list<std::pair<const char*, float>> params;
        double cycleBeats;
        size_t beatMarks;
    };

    // The drawn square's own duration is 4 (its last point's index).
    const Case cases[] = {
        { "4 Bars, the default", {}, 16.0, 17 },
        { "1 Beat", { { "length", 0.0f } }, 1.0, 2 },
        { "Full Take", { { "length", 10.0f } }, 4.0, 5 },
        { "LIVE DRAW keeps the take when the length is shorter", { { "drawMode", 1.0f }, { "length", 0.0f } }, 4.0, 5 },
        { "LIVE DRAW waits out a longer length", { { "drawMode", 1.0f }, { "length", 3.0f } }, 8.0, 9 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        PathTimeline t;
        juce::String error;
        // The anchor of 12 must change neither the cycle nor the start: the first sample is still
        // the first corner.
        ASSERT_TRUE (PathTimeline::fromPluginState (stateBytes (parameters (c.params), square, 12.0), t, error));
        EXPECT_EQ (t.cycleBeats, c.cycleBeats);
        EXPECT_EQ (t.beats.size(), c.beatMarks);
        expectAt (t.samples.front().position, square.front());
    }
}

TEST (PathTimeline, ALiveTakeReplaysItsRecordedTiming)
{
    // Two beats to the first corner, one to the next: the take's own timing, not the shape's.
    const std::vector<orvane::MotionPoint> take { { -1, 0, 0, 0 }, { 0, -1, 0, 2 }, { 1, 0, 0, 3 } };
    PathTimeline t;
    juce::String error;
    ASSERT_TRUE (PathTimeline::fromPluginState (stateBytes (parameters ({ { "drawMode", 1.0f }, { "length", 0.0f } }), take, 8.0), t, error));

    ASSERT_EQ (t.beats.size(), 4u);
    // Both stretches are equally long, so even speed would reach the corner at beat 1.5. With the
    // recorded times it is reached at beat 2, and beat 1 lies halfway along the first stretch.
    expectAt (t.beats[1].position, { -0.5f, -0.5f, 0.0f, 0.0 });
    expectAt (t.beats[2].position, take[1]);
    expectAt (t.beats[3].position, take[2]);
}

TEST (PathTimeline, StatesWithoutAPathAreRefused)
{
    PathTimeline t;
    juce::String error;
    // A single point is a readable state but has no extent to travel along.
    EXPECT_FALSE (PathTimeline::fromPluginState (stateBytes (parameters ({}), { { 0, 0, 0, 0 } }), t, error));
    EXPECT_TRUE (error.contains ("no path"));

    juce::MemoryBlock garbage ("not a state", 11);
    // Bytes that are no state at all must be refused too; the wording of the error is left open
    // here.
    EXPECT_FALSE (PathTimeline::fromPluginState (garbage, t, error));
}
