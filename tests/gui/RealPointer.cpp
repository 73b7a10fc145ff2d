/*
 * Moves the X server's pointer through XTest over its own display connection; construction records
 * the pointer's root position, and destruction returns it there before closing the connection.
 */
#include "RealPointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace
{
Display* asDisplay (void* d) { return static_cast<Display*> (d); }
} // namespace

RealPointer::RealPointer() : display (XOpenDisplay (nullptr))
{
    ::Window root = 0, child = 0;
    int windowX = 0, windowY = 0;
    unsigned int mask = 0;
    XQueryPointer (asDisplay (display), DefaultRootWindow (asDisplay (display)), &root, &child, &start.x, &start.y,
                   &windowX, &windowY, &mask);
}

RealPointer::~RealPointer()
{
    moveTo (start);
    XCloseDisplay (asDisplay (display));
}

void RealPointer::moveTo (juce::Point<int> screen)
{
    // Screen -1 means the one the pointer is on.
    XTestFakeMotionEvent (asDisplay (display), -1, screen.x, screen.y, CurrentTime);
    XFlush (asDisplay (display));
}
