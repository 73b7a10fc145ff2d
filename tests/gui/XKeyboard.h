#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Sends real key events through the X server to a component's window, so that JUCE
// tracks which keys are held (KeyPress::isKeyCurrentlyDown) as it does for a user.
class XKeyboard
{
public:
    explicit XKeyboard (juce::Component& component);
    ~XKeyboard();

    // Keys by their X name: "d", "Escape".
    void press (const char* keyName);
    void release (const char* keyName);
    void tap (const char* keyName);

private:
    void send (const char* keyName, bool down);

    void* display;
    unsigned long window;
    unsigned long time = 1;

    JUCE_DECLARE_NON_COPYABLE (XKeyboard)
};
