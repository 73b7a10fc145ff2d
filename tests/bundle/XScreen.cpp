/*
 * Asks the X server about windows over a connection opened in the constructor and closed in the
 * destructor. If it cannot be opened, the queries answer with nothing found or a zero size. The
 * searches list a window's direct children and keep those that are viewable.
 */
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
    // Without children the pointer stays null and the count 0, which gives an empty vector. The
    // list is Xlib's allocation, hence the XFree once it is copied.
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
    // IsViewable also needs every ancestor mapped; a mapped window in an unmapped parent is
    // IsUnviewable.
    return display != nullptr && XGetWindowAttributes (display, window, &attributes) != 0
           && attributes.map_state == IsViewable;
}

std::set<Window> XScreen::viewableTopLevelWindows() const
{
    if (display == nullptr)
        return {};
    std::set<Window> viewable;
    for (const auto child : childrenOf (display, DefaultRootWindow (display)))
        if (isViewable (child))
            viewable.insert (child);
    return viewable;
}

Window XScreen::viewableWindowInside (Window window, int depth) const
{
    if (display == nullptr)
        return 0;
    // Only the window at the final level is tested: depth 2 looks at grandchildren, branch by
    // branch.
    if (depth == 0)
        return isViewable (window) ? window : 0;
    for (const auto child : childrenOf (display, window))
        if (const auto found = viewableWindowInside (child, depth - 1))
            return found;
    return 0;
}

std::pair<int, int> XScreen::sizeOf (Window window) const
{
    XWindowAttributes attributes;
    if (display == nullptr || XGetWindowAttributes (display, window, &attributes) == 0)
        return { 0, 0 };
    return { attributes.width, attributes.height };
}
