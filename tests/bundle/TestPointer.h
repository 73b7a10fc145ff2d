#pragma once

#include "BundleWindowFixture.h"
#include "XScreen.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <functional>

// Real pointer and key events through the X server, as a user's mouse and keyboard make them.
class TestPointer
{
public:
    bool isAvailable() const
    {
        int event = 0, error = 0, major = 0, minor = 0;
        return display() != nullptr && XTestQueryExtension (display(), &event, &error, &major, &minor);
    }

    void moveTo (int x, int y) { XTestFakeMotionEvent (display(), -1, x, y, CurrentTime); XFlush (display()); }
    void key (KeySym symbol)
    {
        const auto code = XKeysymToKeycode (display(), symbol);
        XTestFakeKeyEvent (display(), code, True, CurrentTime);
        XTestFakeKeyEvent (display(), code, False, CurrentTime);
        XFlush (display());
    }
    void button (bool down) { press (1, down); }

    // X reports a wheel notch up as a click of button 4.
    void wheelUp()
    {
        press (4, true);
        press (4, false);
    }

    // Moves there and clicks (twice for a double-click). The presses go out together: the
    // server stamps them, so a busy machine cannot space them beyond the double-click time.
    void click (int x, int y, int times = 1)
    {
        moveTo (x, y);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (80);
        for (int i = 0; i < times; ++i)
        {
            XTestFakeButtonEvent (display(), 1, True, CurrentTime);
            XTestFakeButtonEvent (display(), 1, False, CurrentTime);
        }
        XFlush (display());
        juce::MessageManager::getInstance()->runDispatchLoopUntil (30);
    }

    // Does what should open a menu or a dialog, then waits for it (up to milliseconds): a
    // new window on the screen. Returns it, or 0 if none came.
    Window waitForWindowOpenedBy (const std::function<void()>& action, int milliseconds = windowDeadlineMs)
    {
        const auto before = screen.viewableTopLevelWindows();
        action();
        Window opened = 0;
        const auto isNew = [&]
        {
            for (const auto window : screen.viewableTopLevelWindows())
                if (before.count (window) == 0)
                    opened = window;
            return opened != 0;
        };
        waitUntil (isNew, milliseconds);
        return opened;
    }

    // Clicks there until a menu or dialog opens: a checked build on a busy machine now and
    // then loses the first click on a window just opened. Each click is given 10 s to show.
    Window clickToOpen (int x, int y)
    {
        Window opened = 0;
        for (int attempt = 0; attempt < 5 && opened == 0; ++attempt)
            opened = waitForWindowOpenedBy ([&] { click (x, y); }, 10000);
        return opened;
    }

    // Clicks there until the menu or dialog closes: a menu takes no click in its first
    // moments, a dialog's list fills in the background. False if it stayed open.
    bool clickUntilClosed (Window window, int x, int y, int times = 1)
    {
        for (int attempt = 0; attempt < 10 && screen.isViewable (window); ++attempt)
        {
            click (x, y, times);
            waitUntil ([&] { return ! screen.isViewable (window); }, 2000);
        }
        return ! screen.isViewable (window);
    }

private:
    Display* display() const { return screen.connection(); }
    void press (unsigned int which, bool down)
    {
        XTestFakeButtonEvent (display(), which, down ? True : False, CurrentTime);
        XFlush (display());
    }

    XScreen screen;
};
