#pragma once

#include "platform/ShownWindows.h"

#include <juce_graphics/juce_graphics.h>

namespace orvane::host
{
// What the screen shows, read while the message loop keeps dispatching: the plug-in
// draws into windows of its own, and its menus are windows above them, so the screen
// is where their outcome is seen. Each wait ends at its outcome, or at a deadline that
// only an outcome that never comes reaches.

// The area's picture once it stays the same for a moment: what is there has painted.
juce::Image steadyPicture (juce::Rectangle<int> area);

// Dispatches until a window that is not among these is shown (a menu, a dialog).
bool waitForNewWindow (const std::set<platform::WindowId>& before);

// Dispatches until the area shows something other than this picture.
bool waitForChange (juce::Rectangle<int> area, const juce::Image& before);
} // namespace orvane::host
