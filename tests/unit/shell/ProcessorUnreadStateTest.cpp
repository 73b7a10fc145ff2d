#include "shell/PluginProcessor.h"
#include "support/SetRawParameter.h"

#include <gtest/gtest.h>

namespace
{
juce::MemoryBlock stateOf (orvane::OrvaneAudioProcessor& p)
{
    juce::MemoryBlock block;
    p.getStateInformation (block);
    return block;
}

void load (orvane::OrvaneAudioProcessor& p, const juce::MemoryBlock& bytes)
{
    p.setStateInformation (bytes.getData(), (int) bytes.getSize());
}

using orvane::test::setRaw;

void publishTwoPoints (orvane::OrvaneAudioProcessor& p)
{
    orvane::MotionPath path;
    path.points = { { 0.0f, 1.0f, 0.0f, 0.0 }, { 1.0f, 0.0f, 0.0f, 1.0 } };
    path.rebuildGeometry();
    p.publishPath (std::make_shared<const orvane::MotionPath> (path));
}

// Half of a state that had a path and a changed mix: not readable.
juce::MemoryBlock damagedProject()
{
    orvane::OrvaneAudioProcessor maker;
    setRaw (maker, "dryWet", 70.0f);
    publishTwoPoints (maker);
    const auto whole = stateOf (maker);
    return { whole.getData(), whole.getSize() / 2 };
}
} // namespace

// Each of the user's changes ends the hand-back: the instance then saves what it holds.
TEST (ProcessorUnreadState, FreshInstanceHandsTheBytesBackUntilTheFirstChange)
{
    const auto damaged = damagedProject();
    const std::pair<const char*, std::function<void (orvane::OrvaneAudioProcessor&)>> changes[] = {
        { "a parameter", [] (orvane::OrvaneAudioProcessor& p) { setRaw (p, "x", 0.5f); } },
        { "the path", [] (orvane::OrvaneAudioProcessor& p) { publishTwoPoints (p); } },
        { "the aligned interpolation", [] (orvane::OrvaneAudioProcessor& p) { p.setAlignedInterpolation (true); } },
        { "a state read", [] (orvane::OrvaneAudioProcessor& p) {
              orvane::OrvaneAudioProcessor other;
              setRaw (other, "smoothAmount", 12.0f);
              load (p, stateOf (other));
          } },
    };

    for (const auto& [what, change] : changes)
    {
        orvane::OrvaneAudioProcessor p;
        const auto defaults = stateOf (p);
        load (p, damaged);
        EXPECT_TRUE (p.hasUnreadHostState()) << what;
        EXPECT_EQ (stateOf (p), damaged) << what;

        // The window's own settings are not the user's content.
        p.getParameterState().state.setProperty ("editorWidth", 1300, nullptr);
        EXPECT_EQ (stateOf (p), damaged) << what;

        change (p);
        EXPECT_FALSE (p.hasUnreadHostState()) << what;
        const auto own = stateOf (p);
        EXPECT_NE (own, damaged) << what;
        EXPECT_NE (own, defaults) << what;

        // Later unreadable bytes leave the user's state as it is.
        load (p, damaged);
        EXPECT_EQ (stateOf (p), own) << what;
        EXPECT_FALSE (p.hasUnreadHostState()) << what;
    }
}

TEST (ProcessorUnreadState, InstanceWithTheUsersWorkKeepsItsOwnState)
{
    const auto damaged = damagedProject();

    orvane::OrvaneAudioProcessor changed;
    setRaw (changed, "dryWet", 30.0f);
    const auto before = stateOf (changed);
    load (changed, damaged);
    EXPECT_FALSE (changed.hasUnreadHostState());
    EXPECT_EQ (stateOf (changed), before);

    // A state read since creation is the user's, even one equal to the defaults.
    orvane::OrvaneAudioProcessor restored;
    const auto defaults = stateOf (restored);
    load (restored, defaults);
    load (restored, damaged);
    EXPECT_FALSE (restored.hasUnreadHostState());
    EXPECT_EQ (stateOf (restored), defaults);

    // Nothing kept for nothing given.
    orvane::OrvaneAudioProcessor fresh;
    fresh.setStateInformation (nullptr, 0);
    EXPECT_FALSE (fresh.hasUnreadHostState());
    EXPECT_EQ (stateOf (fresh), defaults);
}
