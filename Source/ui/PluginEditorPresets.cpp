/*
 * Fills the preset box and carries out its choices, and saves and loads the user's presets. The
 * item id links the box to its source: low ids are factory motions, and ids from firstUserPresetId
 * on are positions in userPresetFiles. A factory motion only sets the draw mode and the path,
 * while a user preset restores the processor's whole state, after which the canvas and the
 * controls without attachments are brought in line.
 */
#include "PluginEditor.h"

#include "presets/FactoryMotions.h"
#include "ShellTexts.h"
#include "presets/UserPresets.h"

namespace orvane
{
namespace
{
namespace presets = UserPresets;

// User ids start here and count up with the file list: the third file, at index 2, gets id 1002,
// and presetChosen() subtracts 1000 to find it again. The factory ids, from 1 to
// factoryMotionCount, must stay below it.
constexpr int firstUserPresetId = 1000;

void showPresetWarning (const char* text)
{
    juce::AlertWindow::showAsync (juce::MessageBoxOptions()
                                      .withIconType (juce::MessageBoxIconType::WarningIcon)
                                      .withTitle ("PRESET")
                                      .withMessage (juce::String::fromUTF8 (text))
                                      .withButton ("OK"),
                                  nullptr);
}
} // namespace

juce::File OrvaneAudioProcessorEditor::getUserPresetDirectory()
{
    return presets::getUserPresetDirectory();
}

void OrvaneAudioProcessorEditor::refreshPresetMenu()
{
    // Emptied without a notification, so that rebuilding the list does not count as choosing a
    // preset.
    presetBox.clear (juce::dontSendNotification);

    for (int id = 1; id <= factoryMotionCount; ++id)
        presetBox.addItem (factoryMotionName (id), id);

    // The list is replaced together with the items, since the ids are only valid for the list they
    // were built from.
    userPresetFiles = presets::list (getUserPresetDirectory());

    if (! userPresetFiles.empty())
        presetBox.addSeparator();

    for (size_t n = 0; n < userPresetFiles.size(); ++n)
        presetBox.addItem ("USER  /  " + presets::displayName (userPresetFiles[n]), firstUserPresetId + (int) n);

    if (presetBox.getTextWhenNothingSelected() != shellTexts::presetPrompt())
    {
        presetBox.setTextWhenNothingSelected (shellTexts::presetPrompt());
        presetBox.repaint();
    }
}

void OrvaneAudioProcessorEditor::presetChosen()
{
    const int id = presetBox.getSelectedId();

    if (isFactoryMotionId (id))
        applyFactoryMotion (id);
    else if (id >= firstUserPresetId)
        loadUserPreset ((size_t) (id - firstUserPresetId));
}

void OrvaneAudioProcessorEditor::applyFactoryMotion (int id)
{
    // PATH DRAW first, so that the automation write is off before the path changes.
    drawModeBox.setSelectedId (1, juce::sendNotificationSync);
    // The notification above is synchronous, so a change of mode has been handled before the shape
    // is loaded.
    canvas.loadShape (makeFactoryMotion (id, 0.0)->points);
}

void OrvaneAudioProcessorEditor::loadUserPreset (size_t index)
{
    if (index >= userPresetFiles.size())
        return;

    // restoreState() is reached only if the file could be read; if either step fails, the canvas
    // and the controls are left as they are.
    juce::MemoryBlock state;

    // A damaged or foreign file is refused as an empty one is, rather than ignored in silence.
    if (! presets::read (userPresetFiles[index], state) || ! processor.restoreState (state.getData(), (int) state.getSize()))
    {
        showPresetWarning ("Le preset s\xc3\xa9lectionn\xc3\xa9 est illisible.");
        return;
    }

    // Comes after the restore, since the canvas takes up the path that the processor now
    // publishes.
    canvas.adoptPublishedPath();
    afterStateChange();
}

// The controls that no attachment drives follow the restored values.
void OrvaneAudioProcessorEditor::afterStateChange()
{
    syncLiveWriteMode();
    showSourceText();
    refreshBinauralSplitButton();
    showUnreadStateNotice();
}

void OrvaneAudioProcessorEditor::showSavePresetDialog()
{
    const auto folder = getUserPresetDirectory();

    // createDirectory() also succeeds when the folder already exists, so only a real failure stops
    // the save.
    if (! folder.createDirectory())
    {
        showPresetWarning ("Impossible de cr\xc3\xa9" "er le dossier des presets personnels.");
        return;
    }

    presetChooser = std::make_unique<juce::FileChooser> ("Enregistrer le preset Orvane",
                                                         folder.getChildFile ("Mon preset.orvanepreset"),
                                                         "*.orvanepreset", true);
    juce::Component::SafePointer<OrvaneAudioProcessorEditor> editor (this);
    presetChooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                    | juce::FileBrowserComponent::warnAboutOverwriting,
                                [editor] (const juce::FileChooser& chooser) {
                                    // A cancelled dialog returns an empty File, and nothing is
                                    // written.
                                    if (editor != nullptr && chooser.getResult() != juce::File())
                                        editor->saveUserPreset (chooser.getResult());
                                });
}

void OrvaneAudioProcessorEditor::saveUserPreset (const juce::File& chosen)
{
    // The extension is settled first, so the file written and the name shown in the box come from
    // the same path.
    const auto file = presets::withPresetExtension (chosen);
    juce::MemoryBlock state;
    processor.getStateInformation (state);

    if (! presets::write (file, state))
    {
        showPresetWarning ("Le preset n'a pas pu \xc3\xaatre enregistr\xc3\xa9.");
        return;
    }

    // Rebuilding clears the box, so the name must be set afterwards; it is set without a
    // notification so that the state just saved is not loaded back.
    refreshPresetMenu();
    presetBox.setText (presets::displayName (file), juce::dontSendNotification);
}
} // namespace orvane
