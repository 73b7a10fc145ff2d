#pragma once

namespace orvane
{
// Creates the window-manager atoms JUCE only looks up, on the display JUCE uses, so that
// opening the window on an X server without a window manager raises no X error. Call it
// before the editor's window exists.
void ensureWindowAtoms();
} // namespace orvane
