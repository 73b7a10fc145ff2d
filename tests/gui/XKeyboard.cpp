#include "XKeyboard.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

// Xlib's name for the event type hides JUCE's class of the same name.
constexpr int keyPressEvent = KeyPress;
#undef KeyPress

namespace
{
Display* asDisplay (void* d) { return static_cast<Display*> (d); }

// JUCE's code for the key of an X key symbol, as its KeyPress constants spell them.
int juceKeyCode (KeySym symbol)
{
    if (symbol < 0x100)
        return (int) symbol;
    switch (symbol)
    {
        case XK_Escape: return juce::KeyPress::escapeKey;
        case XK_Return: return juce::KeyPress::returnKey;
        case XK_Tab: return juce::KeyPress::tabKey;
        case XK_BackSpace: return juce::KeyPress::backspaceKey;
        // Other function keys carry the tag JUCE puts on its arrow keys.
        default: return (juce::KeyPress::leftKey & ~0xff) | (int) (symbol & 0xff);
    }
}

// Lets JUCE read the event: done once it holds the key as down or up (a checked build
// on busy cores is slow, hence the generous deadline).
void deliver (int keyCode, bool down)
{
    for (int waited = 0; waited < 20000 && juce::KeyPress::isKeyCurrentlyDown (keyCode) != down; waited += 10)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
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
    event.type = down ? keyPressEvent : KeyRelease;
    event.display = d;
    event.window = window;
    event.root = DefaultRootWindow (d);
    event.subwindow = None;
    event.time = time += 50;
    event.same_screen = True;
    const auto symbol = XStringToKeysym (keyName);
    event.keycode = XKeysymToKeycode (d, symbol);

    XSendEvent (d, window, True, down ? KeyPressMask : KeyReleaseMask, reinterpret_cast<XEvent*> (&event));
    XFlush (d);
    deliver (juceKeyCode (symbol), down);
}
