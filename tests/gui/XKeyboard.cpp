#include "XKeyboard.h"

#include <X11/Xlib.h>

namespace
{
Display* asDisplay (void* d) { return static_cast<Display*> (d); }

void deliver()
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (40);
}
} // namespace

XKeyboard::XKeyboard (juce::Component& component)
    : display (XOpenDisplay (nullptr)),
      window ((unsigned long) (juce::pointer_sized_uint) component.getPeer()->getNativeHandle())
{
    jassert (display != nullptr);
}

XKeyboard::~XKeyboard()
{
    XCloseDisplay (asDisplay (display));
}

void XKeyboard::press (const char* keyName) { send (keyName, true); }
void XKeyboard::release (const char* keyName) { send (keyName, false); }

void XKeyboard::tap (const char* keyName)
{
    press (keyName);
    release (keyName);
}

void XKeyboard::send (const char* keyName, bool down)
{
    auto* d = asDisplay (display);

    XKeyEvent event {};
    event.type = down ? KeyPress : KeyRelease;
    event.display = d;
    event.window = window;
    event.root = DefaultRootWindow (d);
    event.subwindow = None;
    event.time = time += 50;
    event.same_screen = True;
    event.keycode = XKeysymToKeycode (d, XStringToKeysym (keyName));

    XSendEvent (d, window, True, down ? KeyPressMask : KeyReleaseMask, reinterpret_cast<XEvent*> (&event));
    XFlush (d);
    deliver();
}
