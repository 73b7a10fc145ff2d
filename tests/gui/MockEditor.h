#pragma once

#include "ui/MotionWorkflowGroup.h"
#include "ui/OrvaneLogo.h"
#include "ui/OrvaneLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A stand-in for the plug-in window: the rack panel behind stock JUCE controls laid out
// as the editor lays them out, styled by the look-and-feel, with the logo and the group.
// The canvas is a plain dark well with the listener's head.
class MockEditor : public juce::Component
{
public:
    MockEditor();
    ~MockEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    OrvaneLookAndFeel lookAndFeel;
    OrvaneLogo logo;
    MotionWorkflowGroup workflowGroup;
    juce::ComboBox drawModeBox, lengthBox, triggerBox, presetBox, displayScaleBox;
    juce::ToggleButton sourceButton { "SOURCE: PATH" }, loopButton { "LOOP" }, smoothButton { "SMOOTH" },
        helpButton { "AIDE" }, binauralButton { "BINAURAL HQ" };
    juce::TextButton binauralMenuButton, savePresetButton { "SAVE" }, undoButton, clearButton { "CLEAR" },
        replayButton { "REPLAY NOW" };
    juce::Slider smoothAmountSlider, heightSlider, dryWetSlider;
    juce::Label smoothAmountLabel { {}, "SMOOTH AMOUNT" }, heightLabel { {}, "HEIGHT" }, dryWetLabel { {}, "DRY / WET" },
        hintLabel;

    struct CanvasPlaceholder : juce::Component
    {
        void paint (juce::Graphics&) override;
    } canvas;
};
