#include "../ScreenPointer.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <windows.h>

namespace orvane::host::platform
{
// Windows' input queue takes a program's events as a device's: nothing to hold.
struct ScreenPointer::Connection
{
};

std::unique_ptr<ScreenPointer> ScreenPointer::take (juce::String&)
{
    return std::unique_ptr<ScreenPointer> (new ScreenPointer (std::make_unique<Connection>()));
}

ScreenPointer::ScreenPointer (std::unique_ptr<Connection> c) : connection (std::move (c)) {}

ScreenPointer::~ScreenPointer() = default;

// JUCE places windows in logical coordinates; the cursor moves in physical ones.
void ScreenPointer::moveTo (juce::Point<int> onScreen)
{
    const auto physical = juce::Desktop::getInstance().getDisplays().logicalToPhysical (onScreen);
    ::SetCursorPos (physical.x, physical.y);
}

// The events name the physical buttons: with the buttons swapped the primary one is the right.
void ScreenPointer::click()
{
    const bool swapped = ::GetSystemMetrics (SM_SWAPBUTTON) != 0;
    INPUT presses[2] {};
    presses[0].type = INPUT_MOUSE;
    presses[0].mi.dwFlags = swapped ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    presses[1].type = INPUT_MOUSE;
    presses[1].mi.dwFlags = swapped ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    ::SendInput (2, presses, sizeof (INPUT));
}
} // namespace orvane::host::platform
