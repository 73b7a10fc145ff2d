// JUCE's X11 declarations: its display and the libX11 it loads itself.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "WindowAtoms.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
void ensureWindowAtoms()
{
   #if JUCE_LINUX || JUCE_BSD
    using juce::XWindowSystemUtilities::Atoms;

    auto* windowSystem = juce::XWindowSystem::getInstance();
    auto* display = windowSystem->getDisplay();
    if (display == nullptr)
        return;

    // JUCE writes or reads these unconditionally once a window exists; a window manager
    // creates them, a bare X server has none.
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    for (const auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_STATE",
                              "WM_CHANGE_STATE", "_NET_WM_WINDOW_TYPE" })
        Atoms::getCreating (display, name);

    // JUCE read its table when it opened the display, before they existed.
    auto& table = const_cast<Atoms&> (windowSystem->getAtoms());
    if (table.protocols == None || table.state == None)
        table = Atoms (display);
   #endif
}
} // namespace orvane
