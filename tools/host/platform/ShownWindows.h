#pragma once

#include <cstdint>
#include <set>

namespace orvane::host::platform
{
// A top-level window, as the system names it.
using WindowId = std::uintptr_t;

// The top-level windows the screen shows now: a menu or a dialog that opens is a new one.
std::set<WindowId> shownWindows();
} // namespace orvane::host::platform
