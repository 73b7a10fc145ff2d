#include "EditorFixture.h"

#include "ui/OrvaneLookAndFeel.h"
#include "ui/TooltipTexts.h"

namespace
{
using Box = juce::Rectangle<int>;
using EditorShellTest = EditorTest;
} // namespace

// Rectangles worked out by hand from the design: margins 58 x 11, header 64, bottom block 157.
TEST_F (EditorShellTest, ControlsSitWhereTheDesignPutsThem)
{
    struct Case { int width, height; const char* what; std::function<juce::Component*()> control; Box expected; };
    const Case cases[] = {
        { 1184, 800, "logo", [this] { return editor->getChildComponent (0); }, { 68, 19, 210, 48 } },
        { 1184, 800, "undo", [this] { return button (juce::String::fromUTF8 ("\xe2\x86\xb6")); }, { 569, 24, 42, 38 } },
        { 1184, 800, "display scale", [this] { return comboWithItem ("100 %"); }, { 1031, 24, 90, 38 } },
        { 1184, 800, "help", [this] { return button ("AIDE"); }, { 955, 24, 66, 38 } },
        { 1184, 800, "draw mode", [this] { return comboWithItem ("PATH DRAW"); }, { 63, 642, 115, 37 } },
        { 1184, 800, "binaural", [this] { return editor->findChildWithID ("binaural-hq"); }, { 605, 642, 200, 37 } },
        { 1184, 800, "binaural menu", [this] { return editor->findChildWithID ("binaural-menu"); }, { 805, 642, 38, 37 } },
        { 1184, 800, "clear", [this] { return button ("CLEAR"); }, { 971, 642, 150, 37 } },
        { 1184, 800, "dry/wet label", [this] { return label ("DRY / WET"); }, { 585, 702, 90, 36 } },
        { 1184, 800, "height label", [this] { return label ("HEIGHT"); }, { 1052, 82, 74, 28 } },
        { 1184, 800, "canvas", [this] { return canvas(); }, { 58, 82, 986, 543 } },
        { 1421, 960, "canvas", [this] { return canvas(); }, { 70, 98, 1182, 653 } },
        { 1421, 960, "logo", [this] { return editor->getChildComponent (0); }, { 82, 23, 252, 57 } },
        { 1658, 800, "canvas", [this] { return canvas(); }, { 58, 82, 1460, 543 } },
        { 1658, 800, "clear", [this] { return button ("CLEAR"); }, { 971, 642, 624, 37 } },
        { 1658, 800, "draw mode", [this] { return comboWithItem ("PATH DRAW"); }, { 63, 642, 115, 37 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height) + ": " + c.what);
        stateTree().setProperty ("editorWidth", c.width, nullptr);
        stateTree().setProperty ("editorHeight", c.height, nullptr);
        open();
        auto* control = c.control();
        ASSERT_NE (control, nullptr);
        EXPECT_EQ (control->getBounds(), c.expected);
        close();
    }
}

TEST_F (EditorShellTest, LabelFontsFollowTheWindowScale)
{
    stateTree().setProperty ("editorWidth", 1658, nullptr);
    stateTree().setProperty ("editorHeight", 1120, nullptr);
    open();
    EXPECT_FLOAT_EQ (label ("HEIGHT")->getFont().getHeight(), 11.5f * 1.4f);
    EXPECT_TRUE (label ("HEIGHT")->getFont().isBold());
}

TEST_F (EditorShellTest, StoredSizesAreClampedToTheResizeLimits)
{
    struct Case { juce::var width, height; int expectedWidth, expectedHeight; };
    for (const auto& c : { Case { {}, {}, 1184, 800 }, Case { 5000, 50, 1658, 800 }, Case { 100, 4000, 1184, 1120 } })
    {
        stateTree().setProperty ("editorWidth", c.width, nullptr);
        stateTree().setProperty ("editorHeight", c.height, nullptr);
        if (c.width.isVoid())
        {
            stateTree().removeProperty ("editorWidth", nullptr);
            stateTree().removeProperty ("editorHeight", nullptr);
        }

        open();
        EXPECT_EQ (editor->getWidth(), c.expectedWidth);
        EXPECT_EQ (editor->getHeight(), c.expectedHeight);
        // Every size the window takes is stored.
        EXPECT_EQ ((int) stateTree()["editorWidth"], c.expectedWidth);
        close();
    }
}

TEST_F (EditorShellTest, DisplayScaleSetsTheWindowSizeAndIsStored)
{
    open();
    auto* box = comboWithItem ("100 %");
    ASSERT_NE (box, nullptr);

    struct Case { int id, percent, width, height; };
    for (const auto& c : { Case { 2, 120, 1421, 960 }, Case { 3, 140, 1658, 1120 }, Case { 1, 100, 1184, 800 } })
    {
        box->setSelectedId (c.id, juce::sendNotificationSync);
        EXPECT_EQ (editor->getWidth(), c.width);
        EXPECT_EQ (editor->getHeight(), c.height);
        EXPECT_EQ ((int) stateTree()["displayScale"], c.percent);
        EXPECT_EQ ((int) stateTree()["editorWidth"], c.width);
        EXPECT_EQ ((int) stateTree()["editorHeight"], c.height);
    }
}

TEST_F (EditorShellTest, ReopeningKeepsTheSizeTheScaleAndTheHelpSwitch)
{
    open();
    comboWithItem ("100 %")->setSelectedId (2, juce::sendNotificationSync);
    editor->setSize (1300, 1000);
    button ("AIDE")->triggerClick();
    settle();
    EXPECT_FALSE ((bool) stateTree()["tooltipsEnabled"]);
    close();

    open();
    EXPECT_EQ (editor->getWidth(), 1300);
    EXPECT_EQ (editor->getHeight(), 1000);
    EXPECT_EQ (comboWithItem ("100 %")->getSelectedId(), 2);
    EXPECT_FALSE (button ("AIDE")->getToggleState());
}

TEST_F (EditorShellTest, DrawModeDrivesTheAutomationWriteInOneGesture)
{
    struct Recorder : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float v) override { values.add (v); }
        void parameterGestureChanged (int, bool starting) override { (starting ? begun : ended)++; }
        juce::Array<float> values;
        int begun = 0, ended = 0;
    };

    // Opening in PATH DRAW with the write on switches it off.
    auto* write = processor.getParameterState().getParameter (orvane::ParamIds::writeXYZ);
    write->setValueNotifyingHost (1.0f);
    open();
    EXPECT_EQ (normalised (orvane::ParamIds::writeXYZ), 0.0f);

    Recorder recorder;
    write->addListener (&recorder);
    comboWithItem ("PATH DRAW")->setSelectedId (2, juce::sendNotificationSync);
    EXPECT_EQ (normalised (orvane::ParamIds::writeXYZ), 1.0f);
    EXPECT_EQ (normalised (orvane::ParamIds::drawMode), 1.0f);
    EXPECT_EQ (recorder.begun, 1);
    EXPECT_EQ (recorder.ended, 1);

    // Host automation of the draw mode reaches the write as well; a matching value sends nothing.
    processor.getParameterState().getParameter (orvane::ParamIds::drawMode)->setValueNotifyingHost (0.0f);
    settle();
    EXPECT_EQ (normalised (orvane::ParamIds::writeXYZ), 0.0f);
    const int gestures = recorder.begun;
    editor->syncLiveWriteMode();
    EXPECT_EQ (recorder.begun, gestures);
    write->removeListener (&recorder);
}

TEST_F (EditorShellTest, SourceTextFollowsAutomationAndReplayOnlyRequests)
{
    open();
    EXPECT_NE (button ("SOURCE: PATH"), nullptr);

    processor.getParameterState().getParameter (orvane::ParamIds::pathOn)->setValueNotifyingHost (0.0f);
    settle();
    EXPECT_NE (button ("SOURCE: DAW"), nullptr);

    button ("REPLAY NOW")->triggerClick();
    settle();
    EXPECT_FALSE (processor.getEditorLink().consumeRequests (false).anchorCapture); // waits for the play
    EXPECT_TRUE (processor.getEditorLink().consumeRequests (true).anchorCapture);
}

// The latency a sample rate change brings shows in the binaural explanation only when the
// help switch sets the texts again, however often the timer refreshes the split button.
TEST_F (EditorShellTest, BinauralExplanationKeepsItsLatencyUntilTheHelpSwitchIsClicked)
{
    using tooltips::Control;
    open();
    auto* binaural = dynamic_cast<juce::Button*> (editor->findChildWithID ("binaural-hq"));
    ASSERT_NE (binaural, nullptr);
    const auto opened = binaural->getTooltip();
    EXPECT_EQ (opened, tooltips::textFor (Control::binauralButton, { 0, 44100.0 }));

    processor.prepareToPlay (48000.0, 512);
    auto* profile = processor.getParameterState().getParameter (orvane::ParamIds::hrtfProfile);
    profile->setValueNotifyingHost (profile->convertTo0to1 (3.0f));

    // Only the timer shows the new profile on the split button: once it has, it has ticked.
    const auto splitLabel = [binaural] { return binaural->getProperties()[OrvaneLookAndFeel::profileLabelProperty].toString(); };
    const auto labelBefore = splitLabel();
    for (int waited = 0; waited < 30000 && splitLabel() == labelBefore; waited += 20)
        settle (20);
    ASSERT_NE (splitLabel(), labelBefore) << "the timer refreshed the split button";
    EXPECT_EQ (binaural->getTooltip(), opened);

    button ("AIDE")->triggerClick();
    settle();
    EXPECT_TRUE (binaural->getTooltip().isEmpty());
    button ("AIDE")->triggerClick();
    settle();
    const tooltips::BinauralLatency latency { processor.getBinauralLatency(), 48000.0 };
    EXPECT_EQ (binaural->getTooltip(), tooltips::textFor (Control::binauralButton, latency));
    EXPECT_TRUE (binaural->getTooltip().contains ("au DAW : 2.0 ms"));
}
