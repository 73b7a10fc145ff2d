#include "EditorFixture.h"
#include "PeerMouse.h"
#include "support/SetRawParameter.h"
#include "ui/ShellTexts.h"

namespace
{
juce::MemoryBlock stateOf (orvane::OrvaneAudioProcessor& p)
{
    juce::MemoryBlock block;
    p.getStateInformation (block);
    return block;
}

// A project's state cut in half, as a damaged file gives it.
juce::MemoryBlock damagedProject()
{
    orvane::OrvaneAudioProcessor maker;
    orvane::test::setRaw (maker, "dryWet", 70.0f);
    const auto whole = stateOf (maker);
    return { whole.getData(), whole.getSize() / 2 };
}
} // namespace

class EditorUnreadStateTest : public EditorTest
{
protected:
    void giveDamagedState() { processor.setStateInformation (damaged.getData(), (int) damaged.getSize()); }

    juce::String hint() { return control<juce::Label> (orvane::Control::hintLabel)->getText(); }
    bool showsNotice() { return hint() == orvane::shellTexts::unreadStateNotice(); }
    bool showsHintLine() { return hint() == orvane::shellTexts::hintLine(); }

    const juce::MemoryBlock damaged = damagedProject();
};

// A project opened with a state the plug-in cannot read: the window says so in the hint
// line until the user's first change, after which the window's own state is saved.
TEST_F (EditorUnreadStateTest, HintLineTellsOfUnreadStateUntilTheFirstChange)
{
    giveDamagedState();
    open();
    ASSERT_TRUE (waitUntil ([this] { return showsNotice(); }));
    EXPECT_FALSE (showsHintLine());
    EXPECT_EQ (stateOf (processor), damaged);

    auto* loop = control<juce::Button> (orvane::Control::loopButton);
    ASSERT_NE (loop, nullptr);
    const bool loopWasOn = loop->getToggleState();
    PeerMouse (*editor).click (loop->getBounds().getCentre().toFloat());

    ASSERT_TRUE (waitUntil ([this] { return showsHintLine() && ! showsNotice(); }));
    EXPECT_NE (loop->getToggleState(), loopWasOn);
    EXPECT_NE (stateOf (processor), damaged);
}

// The same when the host gives the state while the window is open, and a preset or state
// read afterwards ends it as well.
TEST_F (EditorUnreadStateTest, NoticeFollowsAStateGivenWhileTheWindowIsOpen)
{
    open();
    settle();
    EXPECT_TRUE (showsHintLine());

    giveDamagedState();
    ASSERT_TRUE (waitUntil ([this] { return showsNotice(); }));

    orvane::OrvaneAudioProcessor other;
    const auto readable = stateOf (other);
    ASSERT_TRUE (processor.restoreState (readable.getData(), (int) readable.getSize()));
    ASSERT_TRUE (waitUntil ([this] { return showsHintLine() && ! showsNotice(); }));
}
