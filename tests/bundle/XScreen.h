#pragma once

#include <X11/Xlib.h>

#include <set>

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
    std::set<Window> viewableTopLevelWindows() const;
    bool isViewable (Window window) const;
    // The first window shown `depth` levels inside the given one (0 if none): the
    // plug-in's own window sits inside the host's embedding window.
    Window viewableWindowInside (Window window, int depth) const;
    // Width and height of a window, 0 x 0 once it is gone.
    std::pair<int, int> sizeOf (Window window) const;

private:
    Display* display;
};
