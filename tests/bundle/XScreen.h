#pragma once

#include <X11/Xlib.h>

// The test's own connection to the X server, to see which windows are on the screen.
class XScreen
{
public:
    XScreen();
    ~XScreen();
    XScreen (const XScreen&) = delete;
    XScreen& operator= (const XScreen&) = delete;

    Display* connection() const { return display; }

    // Windows shown at the top of the screen: host windows, menus and dialogs.
    int viewableTopLevelWindows() const;
    // Whether a window at least `depth` levels inside the given one is shown: the
    // plug-in's own window sits inside the host's embedding window.
    bool showsWindowInside (Window window, int depth) const;

private:
    bool isViewable (Window window) const;

    Display* display;
};
