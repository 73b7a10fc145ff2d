/*
 * Asks for a port in a modal window without blocking the caller. open shows the current port, the
 * button pressed arrives in finished through a callback, and a refused entry goes back to show
 * with the reason. This goes round until a valid port reaches the chosen callback or the user
 * cancels.
 */
#include "HeadTrackingPortDialog.h"

#include "HeadTrackingTexts.h"
#include "tracking/HeadTrackingSettings.h"

namespace orvane
{
std::optional<int> portOfText (const juce::String& text)
{
    const auto digits = text.trim();

    // Five digits are enough for 65535 and too few to overflow an int. A sign or a decimal point
    // is refused, while leading zeros pass: "09000" gives 9000.
    if (digits.isEmpty() || digits.length() > 5 || ! digits.containsOnly ("0123456789"))
        return std::nullopt;

    const int port = digits.getIntValue();
    return HeadTrackingSettings::isUsablePort (port) ? std::optional<int> (port) : std::nullopt;
}

HeadTrackingPortDialog::HeadTrackingPortDialog (std::function<void (int)> portChosen) : chosen (std::move (portChosen)) {}

HeadTrackingPortDialog::~HeadTrackingPortDialog()
{
    // The dialog's callback then finds its weak reference empty and does nothing.
    if (window != nullptr)
        window->exitModalState (0);
}

void HeadTrackingPortDialog::open (juce::Component& over, int currentPort)
{
    // Kept so that a dialog shown again after a refusal belongs to the same component.
    owner = &over;
    show (juce::String (currentPort), headTrackingTexts::portDialogMessage());
}

void HeadTrackingPortDialog::show (const juce::String& text, const juce::String& message)
{
    if (window != nullptr)
        window->exitModalState (0);

    auto* dialog = new juce::AlertWindow (headTrackingTexts::portDialogTitle(), message,
                                          juce::MessageBoxIconType::NoIcon, owner.getComponent());
    dialog->addTextEditor (portField, text, "PORT");
    dialog->addButton ("OK", 1, juce::KeyPress (juce::KeyPress::returnKey));
    dialog->addButton ("CANCEL", 0, juce::KeyPress (juce::KeyPress::escapeKey));

    if (auto* field = dialog->getTextEditor (portField))
        field->setJustification (juce::Justification::centred);

    window = dialog;
    // The dialog can outlive this object, so the callback holds a weak reference. The last
    // argument of enterModalState makes JUCE delete the dialog once it is dismissed.
    juce::WeakReference<HeadTrackingPortDialog> self (this);
    dialog->enterModalState (true, juce::ModalCallbackFunction::create ([self, dialog] (int button) {
                                 if (self != nullptr)
                                     self->finished (button, dialog->getTextEditorContents (portField));
                             }),
                             true);
}

// Runs before the dialog that ended is deleted.
void HeadTrackingPortDialog::finished (int button, const juce::String& typed)
{
    // Cleared first, so that show does not try to close the dialog that has just ended.
    window = nullptr;

    // CANCEL, escape and a dialog closed by exitModalState (0) all arrive as 0.
    if (button != 1)
        return;

    if (const auto port = portOfText (typed))
        chosen (*port);
    else
        show (typed, headTrackingTexts::portRefusal (typed));
}
} // namespace orvane
