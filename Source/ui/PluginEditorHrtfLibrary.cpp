/*
 * Runs the HRTF library behind the binaural split button: the menu, the profile choice and the
 * SOFA import. A menu result is sent to the import, the interpolation switch, a profile or the
 * head tracking section. The import goes through a file chooser and a background task, and its
 * success ends in selectHrtfProfile() like a choice from the menu. Menu, chooser and import all
 * finish later through callbacks, which hold a SafePointer because the window may have closed by
 * then.
 */
#include "PluginEditor.h"

#include "HrtfProfileMenu.h"
#include "hrtf/FactoryHrtfSets.h"
#include "hrtf/ImportMessages.h"
#include "parameters/Parameters.h"

namespace orvane
{
namespace
{
namespace ids = ParamIds;

juce::String utf8 (const char* text) { return juce::String::fromUTF8 (text); }

void showMessage (juce::MessageBoxIconType icon, const juce::String& title, const juce::String& text)
{
    juce::AlertWindow::showAsync (juce::MessageBoxOptions().withIconType (icon).withTitle (title).withMessage (text)
                                      .withButton ("OK"),
                                  nullptr);
}
} // namespace

HrtfMenuState hrtfMenuStateOf (WindowProcessor& processor, int selected)
{
    HrtfMenuState state;
    state.selected = selected;
    state.customName = processor.getCustomHrtfName();
    state.customInstalled = processor.isCustomHrtfInstalled();
    state.importInProgress = processor.isSofaImportInProgress();
    // An import is offered only while the transport is stopped, nothing is being prepared and no
    // other import is running.
    state.importAllowed = ! (processor.getEditorLink().isPlaying() || processor.isPreparing()
                             || processor.isSofaImportInProgress());
    state.alignedInterpolation = processor.isAlignedInterpolation();
    return state;
}

int OrvaneAudioProcessorEditor::selectedProfile() const
{
    // The raw parameter value is an atomic holding the real, not the normalised, value;
    // selectedHrtfProfile() turns that float into an index.
    return selectedHrtfProfile (processor.getParameterState().getRawParameterValue (ids::hrtfProfile)->load());
}

void OrvaneAudioProcessorEditor::refreshBinauralSplitButton()
{
    const auto mode = outputModeOfSwitch (binauralButton.getToggleState());
    const auto label = binauralSplitLabel (selectedProfile(), mode, processor.getCustomHrtfName());

    // Setting a component property does not redraw anything, hence the two repaint calls below.
    binauralButton.getProperties().set (OrvaneLookAndFeel::profileLabelProperty, label);
    binauralMenuButton.getProperties().set (OrvaneLookAndFeel::binauralActiveProperty, rendersThroughHrtfSet (mode));

    binauralButton.repaint();
    binauralMenuButton.repaint();
}

void OrvaneAudioProcessorEditor::showHrtfProfileMenu()
{
    juce::Component::SafePointer<OrvaneAudioProcessorEditor> editor (this);
    auto menu = buildHrtfProfileMenu (hrtfMenuStateOf (processor, selectedProfile()));
    auto explanations = hrtfLibraryExplanations();
    // merge() keeps the entry already present when both maps hold the same key, so the library's
    // own text wins.
    explanations.merge (addHeadTrackingSection (menu));
    explainMenuItems (std::move (explanations));
    menu.showMenuAsync (
        juce::PopupMenu::Options().withTargetComponent (&binauralMenuButton), [editor] (int result) {
            if (editor == nullptr)
                return;
            // The explanations belong to the open menu, so they go first, even when it was
            // dismissed without a choice.
            editor->menuItemTooltips.reset();
            // JUCE reports 0 when the menu closes with nothing chosen.
            if (result == 0)
                return;
            if (result == importItemId)
                editor->importSofaProfile();
            else if (result == alignedInterpolationItemId)
                editor->processor.setAlignedInterpolation (! editor->processor.isAlignedInterpolation(),
                                                           WindowProcessor::FormBuild::inBackground);
            else if (const int profile = hrtfProfileOfMenuResult (result); profile >= 0)
                editor->selectHrtfProfile (profile);
            else
                editor->chooseHeadTrackingItem (result);
        });
}

// While AIDE is on, the open menu's items explain themselves on hover.
void OrvaneAudioProcessorEditor::explainMenuItems (std::map<juce::String, juce::String> explanations)
{
    // Dropped before the AIDE test, so that switching AIDE off leaves no explanations from an
    // earlier menu.
    menuItemTooltips.reset();

    if (! helpButton.getToggleState())
        return;

    menuItemTooltips = std::make_unique<MenuItemTooltips> (std::move (explanations), tooltipDelayMs);
    // The look and feel must outlive this object; it is declared before menuItemTooltips in the
    // class, so it is destroyed after it.
    menuItemTooltips->setLookAndFeel (&lookAndFeel);
}

void OrvaneAudioProcessorEditor::selectHrtfProfile (int index)
{
    if (auto* parameter = processor.getParameterState().getParameter (ids::hrtfProfile))
    {
        // The gesture calls bracket the write so that the host takes it as one user edit.
        parameter->beginChangeGesture();
        // The index is clamped before it is normalised: -1 becomes 0, and hrtfProfileCount becomes
        // hrtfProfileCount - 1.
        parameter->setValueNotifyingHost (parameter->convertTo0to1 ((float) juce::jlimit (0, hrtfProfileCount - 1, index)));
        parameter->endChangeGesture();
    }

    refreshBinauralSplitButton();
}

void OrvaneAudioProcessorEditor::importSofaProfile()
{
    // Tests the same three conditions as importAllowed again, because playback may have started
    // while the menu was open.
    if (processor.getEditorLink().isPlaying() || processor.isPreparing() || processor.isSofaImportInProgress())
    {
        showMessage (juce::MessageBoxIconType::InfoIcon, "IMPORT SOFA",
                     utf8 ("Arr\xc3\xaatez le transport du DAW avant d'importer un fichier SOFA."));
        return;
    }

    // Kept in a member because launchAsync() returns at once and the chooser must stay alive until
    // its callback runs.
    sofaChooser = std::make_unique<juce::FileChooser> ("Importer un profil HRTF AES69/SOFA", juce::File(), "*.sofa", true);
    juce::Component::SafePointer<OrvaneAudioProcessorEditor> editor (this);
    sofaChooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                              [editor] (const juce::FileChooser& chooser) {
                                  if (editor != nullptr)
                                      editor->importSofaFile (chooser.getResult());
                              });
}

void OrvaneAudioProcessorEditor::importSofaFile (const juce::File& file)
{
    // A cancelled dialog gives an empty File, which ends here too.
    if (! file.existsAsFile())
        return;

    hintLabel.setText ("IMPORT SOFA EN COURS - " + file.getFileName(), juce::dontSendNotification);

    juce::Component::SafePointer<OrvaneAudioProcessorEditor> editor (this);
    processor.importCustomSofaAsync (file, [editor] (SofaImportOutcome outcome) {
        if (editor != nullptr)
            editor->showImportCompletion (outcome);
    });
}

void OrvaneAudioProcessorEditor::showImportCompletion (const SofaImportOutcome& outcome)
{
    if (outcome.succeeded())
    {
        // Goes through the parameter, so the host sees the switch to the imported set.
        selectHrtfProfile ((int) HrtfProfile::customSofa);
        hintLabel.setText (utf8 ("SOFA CHARG\xc3\x89 - ") + outcome.displayName, juce::dontSendNotification);
    }
    else
    {
        // The literal is cut before C and D because a hex escape takes in every hex digit that
        // follows: \x89C would be read as one escape.
        hintLabel.setText (utf8 ("IMPORT SOFA REFUS\xc3\x89 - PROFIL PR\xc3\x89" "C\xc3\x89" "DENT CONSERV\xc3\x89"),
                           juce::dontSendNotification);
        showMessage (juce::MessageBoxIconType::WarningIcon, "IMPORT SOFA",
                     importMessages::french (outcome.reason, outcome.libraryError));
    }

    // An imported set ends an unread one now: a state read next may bring the notice back.
    showUnreadStateNotice();
    refreshBinauralSplitButton();
}
} // namespace orvane
