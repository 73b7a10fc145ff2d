/*
 * Opens the plug-in's window in many sizes and states and compares what it shows with the controls
 * table, the layout function and the processor's parameters. The window takes its size from the
 * state tree, so a test writes the stored properties first, then calls open(), and calls close()
 * before it tries another size. Controls are reached by their id in the table, which lets one loop
 * check the whole window. A combo box set with a synchronous notification can be checked at once;
 * clicks and host automation arrive through the message loop, so those tests wait for the effect
 * before they go on.
 */
#include "EditorFixture.h"

#include "ui/OrvaneLookAndFeel.h"
#include "ui/TooltipTexts.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{
using orvane::Control;
using orvane::ControlKind;
using orvane::windowControls;
using Box = juce::Rectangle<int>;
using EditorShellTest = EditorTest;

// The six casts exclude one another, because the JUCE toggle and text buttons are siblings under
// Button, not one derived from the other. A decoration is told by exclusion: it passes only when
// none of the casts succeeds, so a new kind of control needs its own cast here or it would count
// as a decoration.
bool isOfKind (juce::Component& c, ControlKind kind)
{
    const bool comboBox = dynamic_cast<juce::ComboBox*> (&c) != nullptr;
    const bool toggle = dynamic_cast<juce::ToggleButton*> (&c) != nullptr;
    const bool textButton = dynamic_cast<juce::TextButton*> (&c) != nullptr;
    const bool slider = dynamic_cast<juce::Slider*> (&c) != nullptr;
    const bool label = dynamic_cast<juce::Label*> (&c) != nullptr;
    const bool canvas = dynamic_cast<orvane::MotionCanvas*> (&c) != nullptr;

    switch (kind)
    {
        case ControlKind::decoration: return ! (comboBox || toggle || textButton || slider || label || canvas);
        case ControlKind::comboBox: return comboBox;
        case ControlKind::toggleButton: return toggle;
        case ControlKind::textButton: return textButton;
        case ControlKind::slider: return slider;
        case ControlKind::caption:
        case ControlKind::label: return label;
        case ControlKind::canvas: return canvas;
    }
    // Reached only by a value outside the cases above, which then matches no control and fails the
    // check of its row.
    return false;
}

// A decoration may frame controls; anything else keeps to its own rectangle.
bool mayOverlap (const orvane::ControlRow& a, Box aBounds, const orvane::ControlRow& b, Box bBounds)
{
    // The decoration must hold the other rectangle entirely: a frame at 0, 0 of 100 x 50 may
    // surround a slider at 10, 10 of 20 x 20, but a slider that sticks out of the frame by one
    // pixel is an overlap. Both orders are tried, since either row may be the frame.
    return (a.kind == ControlKind::decoration && aBounds.contains (bBounds))
        || (b.kind == ControlKind::decoration && bBounds.contains (aBounds));
}

// The design size of 1184 x 800, that size at 120 % (1420.8 rounds to 1421, and 960), then the 140
// % width alone, the 140 % height alone, and both together. The two uneven sizes show how the
// layout spends room that only one axis has.
const juce::Point<int> windowSizes[] { { 1184, 800 }, { 1421, 960 }, { 1658, 800 }, { 1184, 1120 }, { 1658, 1120 } };

} // namespace

// Every row of the controls table is a control of its kind in the window, at the place the
// layout gives it, inside the window, clear of the others, and explained when it has a text.
TEST_F (EditorShellTest, EveryControlOfTheTableIsInTheWindowAtItsPlace)
{
    for (const auto size : windowSizes)
    {
        SCOPED_TRACE (juce::String (size.x) + " x " + juce::String (size.y));
        // Written before open(), which builds the window at the stored size.
        stateTree().setProperty ("editorWidth", size.x, nullptr);
        stateTree().setProperty ("editorHeight", size.y, nullptr);
        open();
        const auto layout = orvane::layoutEditor (size.x, size.y);

        for (const auto& row : windowControls)
        {
            SCOPED_TRACE (row.componentId);
            auto* c = control (row.control);
            // Ends the test here, since the lines below use the pointer without another check.
            ASSERT_NE (c, nullptr) << "no child of the window has this component id";
            EXPECT_TRUE (isOfKind (*c, row.kind));
            // True only if the window and each parent between are visible too, so a control hidden
            // by its parent fails as well.
            EXPECT_TRUE (c->isShowing());
            // The row holds a pointer to a member of the layout, so each control is compared with
            // its own rectangle without a case per control.
            EXPECT_EQ (c->getBounds(), layout.*row.place);
            EXPECT_FALSE (c->getBounds().isEmpty());
            EXPECT_TRUE (editor->getLocalBounds().contains (c->getBounds())) << c->getBounds().toString();

            // The cast gives null for a component that cannot carry a tooltip, which fails only
            // the rows that have an explanation.
            auto* client = dynamic_cast<juce::SettableTooltipClient*> (c);
            if (row.explanation != nullptr)
            {
                EXPECT_TRUE (client != nullptr && client->getTooltip().isNotEmpty()) << "no explanation on hover";
            }

            for (const auto& other : windowControls)
            {
                // Stopping at the row itself checks each pair once: the fourth row meets the first
                // three. It also means that the other control has already passed the null check
                // above.
                if (&other == &row)
                    break;
                const auto a = c->getBounds();
                const auto b = control (other.control)->getBounds();
                EXPECT_TRUE (! a.intersects (b) || mayOverlap (row, a, other, b)) << "overlaps " << other.componentId;
            }
        }

        close();
    }
}

// At 120 % every control is 1.2 times its design size and place, within the rounding of
// the parts it is laid out from; a window only wider than the design keeps every control's
// size but gives the width to the canvas, the clear button, the dry/wet slider and the hint.
TEST_F (EditorShellTest, ControlsScaleWithTheWindow)
{
    // Opens the window at one size and returns copies of the bounds, one for each row in the order
    // of the table, so that three sizes can be compared after their windows are closed.
    const auto boundsAt = [this] (juce::Point<int> size) {
        stateTree().setProperty ("editorWidth", size.x, nullptr);
        stateTree().setProperty ("editorHeight", size.y, nullptr);
        open();
        std::vector<Box> bounds;
        for (const auto& row : windowControls)
            bounds.push_back (control (row.control)->getBounds());
        close();
        return bounds;
    };
    const auto design = boundsAt ({ 1184, 800 });
    const auto larger = boundsAt ({ 1421, 960 });
    const auto wider = boundsAt ({ 1658, 800 });
    const Control widened[] { Control::canvas, Control::clearButton, Control::dryWetSlider, Control::hintLabel };

    for (const auto& row : windowControls)
    {
        SCOPED_TRACE (row.componentId);
        // The vectors were filled in table order but are indexed by the control's number, so the
        // rows must stand in the order of the enumerators. Otherwise the bounds read here would
        // belong to another control than the one looked up among the widened ones.
        const auto i = (size_t) row.control;
        // A control at x = 100 is expected at 120, and anything from 117 to 123 passes, because
        // rounded parts add up.
        const auto expected = design[i].toFloat() * 1.2f;
        EXPECT_NEAR (larger[i].getX(), expected.getX(), 3.0f);
        EXPECT_NEAR (larger[i].getY(), expected.getY(), 3.0f);
        EXPECT_NEAR (larger[i].getWidth(), expected.getWidth(), 3.0f);
        EXPECT_NEAR (larger[i].getHeight(), expected.getHeight(), 3.0f);

        const bool takesTheWidth = std::find (std::begin (widened), std::end (widened), row.control) != std::end (widened);
        // The extra width is 1658 - 1184 = 474 pixels, and each widened control must take all of
        // it. The comparison is exact, as the height of 800 keeps the scale at 1.
        EXPECT_EQ (wider[i].getWidth(), design[i].getWidth() + (takesTheWidth ? 1658 - 1184 : 0));
        EXPECT_EQ (wider[i].getHeight(), design[i].getHeight());
    }
}

// The heights are 11.5 x 1.4 = 16.1 for captions and 11 x 1.4 = 15.4 for the hint. The comparison
// is tight enough to tell which axis sets the scale: 1120 / 800 is 1.4, while 1658 / 1184 is about
// 1.4003 and would fail.
TEST_F (EditorShellTest, CaptionFontsFollowTheWindowScale)
{
    stateTree().setProperty ("editorWidth", 1658, nullptr);
    stateTree().setProperty ("editorHeight", 1120, nullptr);
    open();

    for (const auto& row : windowControls)
    {
        if (row.kind != ControlKind::caption)
            continue;
        SCOPED_TRACE (row.componentId);
        const auto font = control<juce::Label> (row.control)->getFont();
        EXPECT_FLOAT_EQ (font.getHeight(), 11.5f * 1.4f);
        EXPECT_TRUE (font.isBold());
    }

    const auto hint = control<juce::Label> (Control::hintLabel)->getFont();
    EXPECT_FLOAT_EQ (hint.getHeight(), 11.0f * 1.4f);
    EXPECT_TRUE (hint.isBold());
}

// Width is held to 1184..1658 and height to 800..1120, each on its own: 5000 x 50 becomes 1658 x
// 800, and 100 x 4000 becomes 1184 x 1120. Without stored values the window opens at the design
// size.
TEST_F (EditorShellTest, StoredSizesAreClampedToTheResizeLimits)
{
    struct Case { juce::var width, height; int expectedWidth, expectedHeight; };
    for (const auto& c : { Case { {}, {}, 1184, 800 }, Case { 5000, 50, 1658, 800 }, Case { 100, 4000, 1184, 1120 } })
    {
        stateTree().setProperty ("editorWidth", c.width, nullptr);
        stateTree().setProperty ("editorHeight", c.height, nullptr);
        // Setting a void value still leaves the property in the tree, so it is removed to give a
        // state that never stored a size.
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
    auto* box = control<juce::ComboBox> (Control::displayScaleBox);
    ASSERT_NE (box, nullptr);

    struct Case { int id, percent, width, height; };
    // A combo box notifies only when its id changes, so the 100 % entry comes last, after another
    // one has been selected. That also checks that the window shrinks again.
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
    control<juce::ComboBox> (Control::displayScaleBox)->setSelectedId (2, juce::sendNotificationSync);
    // A size that belongs to none of the scale entries: reopening must bring back 1300 x 1000 and
    // not the 1421 x 960 of the 120 % entry that stays selected.
    editor->setSize (1300, 1000);
    auto* help = control<juce::Button> (Control::helpButton);
    help->triggerClick();
    // triggerClick() only posts the click, so the stored property may be read only after the
    // button has changed.
    ASSERT_TRUE (waitUntil ([help] { return ! help->getToggleState(); }));
    // A missing property also reads as false, so its presence is checked apart from its value.
    EXPECT_TRUE (stateTree().hasProperty ("tooltipsEnabled"));
    EXPECT_FALSE ((bool) stateTree()["tooltipsEnabled"]);
    close();

    open();
    EXPECT_EQ (editor->getWidth(), 1300);
    EXPECT_EQ (editor->getHeight(), 1000);
    EXPECT_EQ (control<juce::ComboBox> (Control::displayScaleBox)->getSelectedId(), 2);
    EXPECT_FALSE (control<juce::Button> (Control::helpButton)->getToggleState());
}

TEST_F (EditorShellTest, DrawModeDrivesTheAutomationWriteInOneGesture)
{
    // Keeps the values sent and counts the gesture starts and ends, which must pair up for a host
    // to record the change as one edit.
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
    // Added after open(), so the switch-off checked above is not among the counted gestures.
    write->addListener (&recorder);
    control<juce::ComboBox> (Control::drawModeBox)->setSelectedId (2, juce::sendNotificationSync);
    EXPECT_EQ (normalised (orvane::ParamIds::writeXYZ), 1.0f);
    EXPECT_EQ (normalised (orvane::ParamIds::drawMode), 1.0f);
    EXPECT_EQ (recorder.begun, 1);
    EXPECT_EQ (recorder.ended, 1);

    // Host automation of the draw mode reaches the write as well; a matching value sends nothing.
    processor.getParameterState().getParameter (orvane::ParamIds::drawMode)->setValueNotifyingHost (0.0f);
    EXPECT_TRUE (waitUntil ([this] { return normalised (orvane::ParamIds::writeXYZ) == 0.0f; }));
    // Taken once the write has followed the draw mode, so the call below finds nothing to change
    // and must begin no gesture.
    const int gestures = recorder.begun;
    editor->syncLiveWriteMode();
    EXPECT_EQ (recorder.begun, gestures);
    // The parameter keeps a plain pointer to the listener and outlives this local object, so it
    // must be taken off before the test returns.
    write->removeListener (&recorder);
}

TEST_F (EditorShellTest, SourceTextFollowsAutomationAndReplayOnlyRequests)
{
    open();
    auto* source = control<juce::Button> (Control::sourceButton);
    ASSERT_NE (source, nullptr);
    EXPECT_EQ (source->getButtonText(), "SOURCE: PATH");

    processor.getParameterState().getParameter (orvane::ParamIds::pathOn)->setValueNotifyingHost (0.0f);
    EXPECT_TRUE (waitUntil ([source] { return source->getButtonText() == "SOURCE: DAW"; }));

    // The click is delivered once the message loop has handled what was posted before it.
    control<juce::Button> (Control::replayButton)->triggerClick();
    settle (0);
    EXPECT_FALSE (processor.getEditorLink().consumeRequests (false).anchorCapture); // waits for the play
    // The call with false must leave the request pending, or this one would find nothing to take.
    EXPECT_TRUE (processor.getEditorLink().consumeRequests (true).anchorCapture);
}

// The latency a sample rate change brings shows in the binaural explanation only when the
// help switch sets the texts again, however often the timer refreshes the split button.
TEST_F (EditorShellTest, BinauralExplanationKeepsItsLatencyUntilTheHelpSwitchIsClicked)
{
    open();
    auto* binaural = control<juce::Button> (Control::binauralButton);
    ASSERT_NE (binaural, nullptr);
    const auto opened = binaural->getTooltip();
    // The opening text is the one for a latency of zero samples at 44100 Hz.
    EXPECT_EQ (opened, orvane::tooltips::textFor (Control::binauralButton, { 0, 44100.0 }));

    processor.prepareToPlay (48000.0, 512);
    auto* profile = processor.getParameterState().getParameter (orvane::ParamIds::hrtfProfile);
    profile->setValueNotifyingHost (profile->convertTo0to1 (3.0f));

    // Only the timer shows the new profile on the split button: once it has, it has ticked.
    const auto splitLabel = [binaural] { return binaural->getProperties()[orvane::OrvaneLookAndFeel::profileLabelProperty].toString(); };
    const auto labelBefore = splitLabel();
    ASSERT_TRUE (waitUntil ([&] { return splitLabel() != labelBefore; })) << "the timer refreshed the split button";
    EXPECT_EQ (binaural->getTooltip(), opened);

    auto* help = control<juce::Button> (Control::helpButton);
    help->triggerClick();
    EXPECT_TRUE (waitUntil ([help] { return ! help->getToggleState(); }));
    // Switching help off empties the text, so the one checked after the second click must have
    // been set anew.
    EXPECT_TRUE (binaural->getTooltip().isEmpty());
    help->triggerClick();
    EXPECT_TRUE (waitUntil ([help] { return help->getToggleState(); }));
    const orvane::tooltips::BinauralLatency latency { processor.getBinauralLatency(), 48000.0 };
    EXPECT_EQ (binaural->getTooltip(), orvane::tooltips::textFor (Control::binauralButton, latency));
    // The literal text guards against an error shared by both sides of the comparison above. At
    // 48000 Hz, 2.0 ms is about 96 samples.
    EXPECT_TRUE (binaural->getTooltip().contains ("au DAW : 2.0 ms"));
}
