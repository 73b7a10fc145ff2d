#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <optional>

namespace orvane
{
// The port a typed text names: a whole number of 1024 to 65535, blanks around it allowed.
std::optional<int> portOfText (const juce::String& text);

// The small dialog that asks for the head tracker's port. A refused entry brings the
// dialog back with the reason and the text as typed; a valid one goes to the callback.
class HeadTrackingPortDialog
{
public:
    explicit HeadTrackingPortDialog (std::function<void (int port)> portChosen);
    ~HeadTrackingPortDialog(); // closes a dialog still open

    void open (juce::Component& over, int currentPort);

    static constexpr const char* portField = "port";

private:
    void show (const juce::String& text, const juce::String& message);
    void finished (int button, const juce::String& typed);

    std::function<void (int)> chosen;
    juce::Component::SafePointer<juce::Component> owner;
    juce::Component::SafePointer<juce::AlertWindow> window;

    JUCE_DECLARE_WEAK_REFERENCEABLE (HeadTrackingPortDialog)
};
} // namespace orvane
