#pragma once

#include <juce_events/juce_events.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

// Mouse events through the X server, where the screen shows the window.
class ScreenMouse
{
public:
    ScreenMouse() : display (XOpenDisplay (nullptr)) {}
    ~ScreenMouse() { if (display != nullptr) XCloseDisplay (display); }

    bool isAvailable() const
    {
        int event = 0, error = 0, major = 0, minor = 0;
        return display != nullptr && XTestQueryExtension (display, &event, &error, &major, &minor);
    }

    void moveTo (int x, int y)
    {
        XTestFakeMotionEvent (display, -1, x, y, CurrentTime);
        letWindowReact (80);
    }

    // Button 1 is the left one; X reports a wheel notch up as a press of button 4.
    void button (unsigned int which, bool down)
    {
        XTestFakeButtonEvent (display, which, down ? True : False, CurrentTime);
        letWindowReact (30);
    }

    void click (int x, int y)
    {
        moveTo (x, y);
        button (1, true);
        button (1, false);
    }

    void wheelUp()
    {
        button (4, true);
        button (4, false);
    }

private:
    void letWindowReact (int milliseconds)
    {
        XFlush (display);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    Display* display;
};
