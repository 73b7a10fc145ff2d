#include "XScreen.h"

#include <vector>

namespace
{
std::vector<Window> childrenOf (Display* display, Window window)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree (display, window, &root, &parent, &children, &count) == 0)
        return {};
    std::vector<Window> result (children, children + count);
    if (children != nullptr)
        XFree (children);
    return result;
}
} // namespace

XScreen::XScreen() : display (XOpenDisplay (nullptr)) {}

XScreen::~XScreen()
{
    if (display != nullptr)
        XCloseDisplay (display);
}

bool XScreen::isViewable (Window window) const
{
    XWindowAttributes attributes;
    return XGetWindowAttributes (display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

int XScreen::viewableTopLevelWindows() const
{
    if (display == nullptr)
        return 0;
    XSync (display, False);
    int viewable = 0;
    for (const auto child : childrenOf (display, DefaultRootWindow (display)))
        if (isViewable (child))
            ++viewable;
    return viewable;
}

bool XScreen::showsWindowInside (Window window, int depth) const
{
    if (display == nullptr)
        return false;
    if (depth == 0)
        return isViewable (window);
    for (const auto child : childrenOf (display, window))
        if (showsWindowInside (child, depth - 1))
            return true;
    return false;
}
