/*
 * Collects the ids of the visible top-level windows over an X connection that lasts for one call.
 * A display that does not open or a failed query gives an empty set.
 */
#include "../ShownWindows.h"

#include <X11/Xlib.h>

namespace orvane::host::platform
{
// The root window's children that are mapped: JUCE's windows and menus are among them.
std::set<WindowId> shownWindows()
{
    std::set<WindowId> found;
    auto* display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return found;

    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;

    if (XQueryTree (display, DefaultRootWindow (display), &root, &parent, &children, &count) != 0)
    {
        for (unsigned int i = 0; i < count; ++i)
        {
            XWindowAttributes attributes;
            // A window can vanish after the query has listed it: its attributes then cannot be
            // read, and it is left out.
            if (XGetWindowAttributes (display, children[i], &attributes) != 0 && attributes.map_state == IsViewable)
                found.insert ((WindowId) children[i]);
        }
    }

    if (children != nullptr)
        XFree (children);
    XCloseDisplay (display);
    return found;
}
} // namespace orvane::host::platform
