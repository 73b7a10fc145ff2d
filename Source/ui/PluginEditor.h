#pragma once

#include "EditorSettings.h"
#include "MotionCanvas.h"
#include "MotionWorkflowGroup.h"
#include "OrvaneLogo.h"
#include "OrvaneLookAndFeel.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class OrvaneAudioProcessor;

// The plug-in window: a rack panel with the motion canvas, the playback controls bound to
// the parameters, and the window's own settings kept in the project.
class OrvaneAudioProcessorEditor : public juce::AudioProcessorEditor,
                                   private juce::Timer
{
public:
    explicit OrvaneAudioProcessorEditor (OrvaneAudioProcessor&);
    ~OrvaneAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    // Mirrors the draw mode into the automation write of the position.
    void syncLiveWriteMode();

private:
    using ComboBoxAttachment = juce::AudioProcessorValueTreeState::ComboBoxAttachment;
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;

    void timerCallback() override;
    void fillBoxes();
    void addControls();
    void configureSlidersAndLabels();
    void assignCallbacks();
    void attachParameters();
    void showSourceText();
    void applyDisplayScale();
    void applyLabelFonts (float scale);

    OrvaneAudioProcessor& processor;
    orvane::EditorSettings settings;

    OrvaneLookAndFeel lookAndFeel;
    MotionCanvas canvas;
    juce::TooltipWindow tooltipWindow;
    OrvaneLogo logo;
    MotionWorkflowGroup workflowGroup;

    juce::ComboBox drawModeBox, lengthBox, triggerBox, presetBox, displayScaleBox;
    juce::ToggleButton sourceButton { "SOURCE: PATH" }, loopButton { "LOOP" }, smoothButton { "SMOOTH" },
        helpButton { "AIDE" }, binauralButton { "BINAURAL HQ" };
    juce::TextButton binauralMenuButton { juce::String::fromUTF8 ("\xe2\x96\xbe") }, savePresetButton { "SAVE" };
    juce::Slider smoothAmountSlider, heightSlider, dryWetSlider;
    juce::Label smoothAmountLabel { {}, "SMOOTH AMOUNT" }, heightLabel { {}, "HEIGHT" }, dryWetLabel { {}, "DRY / WET" };
    juce::TextButton undoButton { juce::String::fromUTF8 ("\xe2\x86\xb6") }, clearButton { "CLEAR" },
        replayButton { "REPLAY NOW" };
    juce::Label hintLabel;

    std::unique_ptr<ComboBoxAttachment> drawModeAttachment, lengthAttachment, triggerModeAttachment;
    std::unique_ptr<ButtonAttachment> pathOnAttachment, loopAttachment, smoothOnAttachment, binauralHQAttachment;
    std::unique_ptr<SliderAttachment> smoothAmountAttachment, zAttachment, dryWetAttachment;
    bool applyingDisplayScale = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneAudioProcessorEditor)
};
