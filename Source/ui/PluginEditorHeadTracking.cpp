/*
 * Links the head tracking section of the HRTF library menu to the processor's tracker. The state
 * read while the menu is built shapes its items and explanations, and the chosen result comes back
 * through chooseHeadTrackingItem().
 */
#include "PluginEditor.h"

#include "HeadTrackingMenu.h"
#include "tracking/HeadTracker.h"

namespace orvane
{
using headTrackingTexts::Item;

// The section at the end of the HRTF library menu; its items' explanations are returned.
std::map<juce::String, juce::String> OrvaneAudioProcessorEditor::addHeadTrackingSection (juce::PopupMenu& menu)
{
    const auto state = headTrackingMenuStateOf (processor.getHeadTracker());
    juce::Component::SafePointer<OrvaneAudioProcessorEditor> editor (this);

    // The menu keeps this callback, so it holds a SafePointer and answers nullopt once the editor
    // is gone.
    orvane::addHeadTrackingSection (menu, state, [editor]() -> std::optional<orvane::HeadTracker::Status> {
        if (editor == nullptr)
            return std::nullopt;
        return editor->processor.getHeadTracker().getStatus();
    });

    return headTrackingExplanations (state);
}

void OrvaneAudioProcessorEditor::chooseHeadTrackingItem (int result)
{
    const auto item = headTrackingItemOf (result);

    if (! item.has_value())
        return;

    auto& tracker = processor.getHeadTracker();

    // The port needs a number from the user: the dialog hands it to setHeadTrackingPort() later.
    if (*item == Item::port)
        portDialog.open (*this, tracker.getSettings().port);
    else if (*item == Item::recentre)
        tracker.recentre();
    else
        tracker.setSettings (settingsAfterChoosing (tracker.getSettings(), *item));
}

void OrvaneAudioProcessorEditor::setHeadTrackingPort (int port)
{
    auto& tracker = processor.getHeadTracker();
    // Starts from the current settings so that only the port changes.
    auto withPort = tracker.getSettings();
    withPort.port = port;
    tracker.setSettings (withPort);
}
} // namespace orvane
