#pragma once

#include <juce_graphics/juce_graphics.h>

#include <X11/Xlib.h>

#include <set>

namespace orvane::host
{
// What the X server shows, read while the message loop keeps dispatching: the plug-in
// draws into X windows of its own, and its menus are windows above them, so the screen
// is where their outcome is seen. Each wait ends at its outcome, or at a deadline that
// only an outcome that never comes reaches.

// The top-level windows the server shows now.
std::set<::Window> viewableWindows (::Display* display);

// The pixels the server shows over an area of the screen; invalid without a display.
juce::Image grabScreen (juce::Rectangle<int> area);

// The area's picture once it stays the same for a moment: what is there has painted.
juce::Image steadyPicture (juce::Rectangle<int> area);

// Dispatches until a window that is not among these is shown (a menu, a dialog).
bool waitForNewWindow (::Display* display, const std::set<::Window>& before);

// Dispatches until the area shows something other than this picture.
bool waitForChange (juce::Rectangle<int> area, const juce::Image& before);
} // namespace orvane::host
