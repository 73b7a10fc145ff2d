/*
 * Moves the pointer and clicks through requests on an X connection that the object owns until it
 * is destroyed. take hands out a pointer once the display has opened and the extension has
 * answered, so moveTo and click use the connection without checking it.
 */
#include "../ScreenPointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace orvane::host::platform
{
struct ScreenPointer::Connection
{
    ~Connection() { XCloseDisplay (display); }

    ::Display* const display;
};

// A connection of its own that fakes the events through XTest, as if from a device.
std::unique_ptr<ScreenPointer> ScreenPointer::take (juce::String& error)
{
    auto* display = XOpenDisplay (nullptr);
    int event = 0, failure = 0, major = 0, minor = 0;

    // No Connection owns the display yet, so it is closed by hand; the null then leads to the same
    // error as a display that did not open.
    if (display != nullptr && ! XTestQueryExtension (display, &event, &failure, &major, &minor))
    {
        XCloseDisplay (display);
        display = nullptr;
    }

    if (display == nullptr)
    {
        error = "the X server cannot take pointer events (no XTest extension)";
        return nullptr;
    }

    return std::unique_ptr<ScreenPointer> (new ScreenPointer (std::unique_ptr<Connection> (new Connection { display })));
}

ScreenPointer::ScreenPointer (std::unique_ptr<Connection> c) : connection (std::move (c)) {}

// Defined here because unique_ptr can delete a Connection only where its type is complete.
ScreenPointer::~ScreenPointer() = default;

void ScreenPointer::moveTo (juce::Point<int> onScreen)
{
    XTestFakeMotionEvent (connection->display, -1, onScreen.x, onScreen.y, CurrentTime);
    // Xlib buffers requests: without the flush the move could stay unsent.
    XFlush (connection->display);
}

void ScreenPointer::click()
{
    XTestFakeButtonEvent (connection->display, 1, True, CurrentTime);
    XTestFakeButtonEvent (connection->display, 1, False, CurrentTime);
    XFlush (connection->display);
}
} // namespace orvane::host::platform
