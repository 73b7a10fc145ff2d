/*
 * Sorts the direct children of an editor window into named pointers, so that a test can reach a
 * control without the editor exposing it. The constructor does all the work in one pass: it tells
 * children apart by type, then passes combo boxes, buttons and labels to private helpers that
 * compare texts or IDs. What matches nothing is ignored, and its pointer stays null. The result is
 * a snapshot: it owns nothing, does not follow later caption changes, and must not be used after
 * the editor is gone.
 */
#pragma once

#include "ui/MotionCanvas.h"
#include "ui/MotionWorkflowGroup.h"
#include "ui/OrvaneLogo.h"
#include "ui/ShellTexts.h"
#include "ui/TooltipTexts.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// The controls of an open plug-in window, found as a user tells them apart: by caption,
// first item, component ID or, for the three sliders, by their order in the window.
struct EditorControls
{
    explicit EditorControls (juce::Component& editor)
    {
        // Sliders carry no caption to compare, so they are gathered in child order and named after
        // the loop.
        std::vector<juce::Component*> sliders;

        for (auto* child : editor.getChildren())
        {
            // Only the first matching branch runs for a child. The call through this-> in the
            // label branch is needed because the local variable there hides the method of the same
            // name.
            if (dynamic_cast<OrvaneLogo*> (child) != nullptr)
                logo = child;
            else if (dynamic_cast<MotionWorkflowGroup*> (child) != nullptr)
                workflowGroup = child;
            else if (dynamic_cast<MotionCanvas*> (child) != nullptr)
                canvas = child;
            else if (auto* box = dynamic_cast<juce::ComboBox*> (child))
                comboBox (*box);
            else if (auto* b = dynamic_cast<juce::Button*> (child))
                button (*b);
            else if (auto* label = dynamic_cast<juce::Label*> (child))
                this->label (*label);
            else if (dynamic_cast<juce::Slider*> (child) != nullptr)
                sliders.push_back (child);
        }

        // With any other number of sliders the order says nothing reliable, so all three pointers
        // stay null rather than name the wrong slider.
        if (sliders.size() == 3)
        {
            smoothAmountSlider = sliders[0];
            heightSlider = sliders[1];
            dryWetSlider = sliders[2];
        }
    }

    // The control whose explanation the tooltip table gives for this row.
    juce::Component* explaining (tooltips::Control control) const
    {
        using tooltips::Control;

        // Null comes back both for a value without a case here and for a control the constructor
        // did not find. The logo, the workflow group and the hint label have no case.
        switch (control)
        {
            case Control::drawModeBox: return drawModeBox;
            case Control::lengthBox: return lengthBox;
            case Control::triggerBox: return triggerBox;
            case Control::sourceButton: return sourceButton;
            case Control::loopButton: return loopButton;
            case Control::smoothButton: return smoothButton;
            case Control::smoothAmountSlider: return smoothAmountSlider;
            case Control::smoothAmountLabel: return smoothAmountLabel;
            case Control::heightSlider: return heightSlider;
            case Control::heightLabel: return heightLabel;
            case Control::binauralButton: return binauralButton;
            case Control::binauralMenuButton: return binauralMenuButton;
            case Control::dryWetSlider: return dryWetSlider;
            case Control::dryWetLabel: return dryWetLabel;
            case Control::displayScaleBox: return displayScaleBox;
            case Control::presetBox: return presetBox;
            case Control::savePresetButton: return savePresetButton;
            case Control::undoButton: return undoButton;
            case Control::clearButton: return clearButton;
            case Control::replayButton: return replayButton;
            case Control::canvas: return canvas;
            case Control::helpButton: return helpButton;
        }

        return nullptr;
    }

    // The null defaults matter: the constructor assigns only what it recognises, so a test can
    // check for null to learn that a control is missing.
    juce::Component *logo = nullptr, *workflowGroup = nullptr, *canvas = nullptr;
    juce::Component *drawModeBox = nullptr, *lengthBox = nullptr, *triggerBox = nullptr, *presetBox = nullptr,
                    *displayScaleBox = nullptr;
    juce::Component *sourceButton = nullptr, *loopButton = nullptr, *smoothButton = nullptr, *helpButton = nullptr,
                    *binauralButton = nullptr, *binauralMenuButton = nullptr, *savePresetButton = nullptr,
                    *undoButton = nullptr, *clearButton = nullptr, *replayButton = nullptr;
    juce::Component *smoothAmountSlider = nullptr, *heightSlider = nullptr, *dryWetSlider = nullptr;
    juce::Component *smoothAmountLabel = nullptr, *heightLabel = nullptr, *dryWetLabel = nullptr, *hintLabel = nullptr;

private:
    void comboBox (juce::ComboBox& box)
    {
        // An empty box gives an empty text here and falls through to the last test, which reads
        // the prompt instead. That test suits the preset box, whose items depend on the user's
        // files.
        const auto first = box.getItemText (0);

        if (first == "PATH DRAW")
            drawModeBox = &box;
        else if (first == "1 BEAT")
            lengthBox = &box;
        else if (first == "NOW")
            triggerBox = &box;
        else if (first == "100 %")
            displayScaleBox = &box;
        else if (box.getTextWhenNothingSelected() == shellTexts::presetPrompt())
            presetBox = &box;
    }

    void button (juce::Button& b)
    {
        const auto text = b.getButtonText();

        // The two binaural buttons are settled by component ID before any caption is compared. The
        // source button is matched by prefix because the rest of its caption varies. If two
        // buttons matched the same branch, the later child would win.
        if (b.getComponentID() == "binaural-hq")
            binauralButton = &b;
        else if (b.getComponentID() == "binaural-menu")
            binauralMenuButton = &b;
        else if (text.startsWith ("SOURCE: "))
            sourceButton = &b;
        else if (text == "LOOP")
            loopButton = &b;
        else if (text == "SMOOTH")
            smoothButton = &b;
        else if (text == "AIDE")
            helpButton = &b;
        else if (text == "SAVE")
            savePresetButton = &b;
        else if (text == juce::String::fromUTF8 ("\xe2\x86\xb6"))
            undoButton = &b;
        else if (text == "CLEAR")
            clearButton = &b;
        else if (text == "REPLAY NOW")
            replayButton = &b;
    }

    void label (juce::Label& l)
    {
        // The hint label is recognised only while it shows its standing text; if another message
        // is up at construction, its pointer stays null.
        const auto text = l.getText();

        if (text == "SMOOTH AMOUNT")
            smoothAmountLabel = &l;
        else if (text == "HEIGHT")
            heightLabel = &l;
        else if (text == "DRY / WET")
            dryWetLabel = &l;
        else if (text == shellTexts::hintLine())
            hintLabel = &l;
    }
};
