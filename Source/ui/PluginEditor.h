#pragma once

#include "EditorSettings.h"
#include "HeadTrackingPortDialog.h"
#include "MenuItemTooltips.h"
#include "MotionCanvas.h"
#include "MotionWorkflowGroup.h"
#include "OrvaneLogo.h"
#include "OrvaneLookAndFeel.h"
#include "TooltipTexts.h"
#include "VerticalBlankStandIn.h"
#include "WindowProcessor.h"
#include "hrtf/SofaImportOutcome.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <map>
#include <memory>
#include <vector>

namespace orvane
{
// The plug-in window: a rack panel with the motion canvas, the playback controls bound to
// the parameters, and the window's own settings kept in the project.
class OrvaneAudioProcessorEditor : public juce::AudioProcessorEditor,
                                   private juce::Timer
{
public:
    explicit OrvaneAudioProcessorEditor (WindowProcessor&);
    ~OrvaneAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    // Mirrors the draw mode into the automation write of the position.
    void syncLiveWriteMode();

    // Sets or clears every explanation, following the AIDE switch.
    void updateTooltips();

    // The preset box: the factory motions, then the user's presets.
    void refreshPresetMenu();
    static juce::File getUserPresetDirectory();
    // Writes the current state to a chosen file (the save dialog's completion).
    void saveUserPreset (const juce::File& chosen);

    // The HRTF library of the binaural split button.
    void refreshBinauralSplitButton();
    void showHrtfProfileMenu();
    void selectHrtfProfile (int index);
    void importSofaProfile();
    // Imports a chosen SOFA file (the import dialog's completion).
    void importSofaFile (const juce::File& file);

private:
    using ComboBoxAttachment = juce::AudioProcessorValueTreeState::ComboBoxAttachment;
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;

    void timerCallback() override;
    void fillBoxes();
    void addControls();
    void placeControls (const EditorLayout& layout);
    void configureSlidersAndLabels();
    void assignCallbacks();
    void attachParameters();
    void showSourceText();
    void applyDisplayScale();
    void applyLabelFonts (float scale);
    std::vector<juce::Label*> captions();
    // The member that shows a row of the controls table.
    juce::Component& component (Control control);
    juce::String binauralTooltip() const;
    int selectedProfile() const;
    void presetChosen();
    void applyFactoryMotion (int id);
    void loadUserPreset (size_t index);
    void showSavePresetDialog();
    void afterStateChange();
    void showUnreadStateNotice();
    juce::String unreadStateNotice();
    void showImportCompletion (const SofaImportOutcome& outcome);
    void explainMenuItems (std::map<juce::String, juce::String> explanations);
    // The HEAD TRACKING section at the end of the HRTF library menu, and its actions.
    std::map<juce::String, juce::String> addHeadTrackingSection (juce::PopupMenu& menu);
    void chooseHeadTrackingItem (int result);
    void setHeadTrackingPort (int port);

    static constexpr int tooltipDelayMs = 650;

    WindowProcessor& processor;
    EditorSettings settings;
    // Under Wine, the window and the menus it opens repaint only through this.
    VerticalBlankStandIn verticalBlankStandIn;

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
    std::unique_ptr<juce::FileChooser> presetChooser, sofaChooser;
    std::unique_ptr<MenuItemTooltips> menuItemTooltips; // while the HRTF library menu is open
    HeadTrackingPortDialog portDialog { [this] (int port) { setHeadTrackingPort (port); } };
    std::vector<juce::File> userPresetFiles;
    bool applyingDisplayScale = false;
    juce::String unreadNoticeShown;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneAudioProcessorEditor)
};
} // namespace orvane
