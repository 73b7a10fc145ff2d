#include "EditorFixture.h"
#include "PeerMouse.h"
#include "hrtf/RuntimeProfileFormat.h"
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

// A project whose custom set's bytes do not match their checksum.
juce::MemoryBlock projectWithDamagedSet()
{
    orvane::OrvaneAudioProcessor maker;
    auto state = maker.getParameterState().copyState();
    juce::ValueTree custom ("CUSTOM_HRTF");
    custom.setProperty ("formatVersion", 1, nullptr);
    const std::vector<float> body (orvane::RuntimeProfileFormat::bodyValueCount (320), 0.25f);
    custom.setProperty ("runtimeData", orvane::encodeRuntimeProfile (body), nullptr);
    custom.setProperty ("runtimeCrc32", "00000000", nullptr);
    state.appendChild (custom, nullptr);
    juce::MemoryBlock bytes;
    juce::AudioProcessor::copyXmlToBinary (*state.createXml(), bytes);
    return bytes;
}
} // namespace

class EditorUnreadStateTest : public EditorTest
{
protected:
    void giveDamagedState() { processor.setStateInformation (damaged.getData(), (int) damaged.getSize()); }

    juce::String hint() { return control<juce::Label> (orvane::Control::hintLabel)->getText(); }
    bool showsNotice() { return hint() == orvane::shellTexts::unreadStateNotice(); }
    bool showsCustomSetNotice() { return hint() == orvane::shellTexts::unreadCustomHrtfNotice(); }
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

// A project whose custom set cannot be read: the window says so until a set is imported,
// and again for the next such state, until a readable state replaces it.
TEST_F (EditorUnreadStateTest, HintLineTellsOfAnUnreadCustomSetUntilOneIsImported)
{
    const juce::File kemar ("/usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa");
    if (! kemar.existsAsFile())
        GTEST_SKIP() << "Debian's libmysofa1 sample file is not installed";

    const auto damagedSet = projectWithDamagedSet();
    processor.setStateInformation (damagedSet.getData(), (int) damagedSet.getSize());
    open();
    ASSERT_TRUE (waitUntil ([this] { return showsCustomSetNotice(); }));
    EXPECT_FALSE (processor.isCustomHrtfInstalled());

    editor->importSofaFile (kemar);
    // The import runs in the background: seconds here, minutes in a checked build.
    for (int i = 0; i < 12000 && processor.isSofaImportInProgress(); ++i)
        settle (25);
    ASSERT_TRUE (waitUntil ([this] { return hint().startsWith (juce::String::fromUTF8 ("SOFA CHARGÉ")); }));
    EXPECT_TRUE (processor.isCustomHrtfInstalled());
    EXPECT_FALSE (processor.hasUnreadCustomHrtf());

    processor.setStateInformation (damagedSet.getData(), (int) damagedSet.getSize());
    ASSERT_TRUE (waitUntil ([this] { return showsCustomSetNotice(); }));

    orvane::OrvaneAudioProcessor other;
    const auto readable = stateOf (other);
    ASSERT_TRUE (processor.restoreState (readable.getData(), (int) readable.getSize()));
    ASSERT_TRUE (waitUntil ([this] { return showsHintLine(); }));
}
