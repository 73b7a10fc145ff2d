#include "../ShownWindows.h"

#include <windows.h>

namespace orvane::host::platform
{
namespace
{
BOOL CALLBACK addIfVisible (HWND window, LPARAM windows)
{
    if (::IsWindowVisible (window) != 0)
        reinterpret_cast<std::set<WindowId>*> (windows)->insert (reinterpret_cast<WindowId> (window));

    return TRUE;
}
} // namespace

// The desktop's top-level windows that are visible: JUCE's windows and menus are among them.
std::set<WindowId> shownWindows()
{
    std::set<WindowId> found;
    ::EnumWindows (addIfVisible, reinterpret_cast<LPARAM> (&found));
    return found;
}
} // namespace orvane::host::platform
