#pragma once

#include "HostedPlugin.h"

#include <optional>
#include <vector>

namespace orvane::host
{
// A pointer gesture before the picture is taken: rest the mouse on a point of the window
// (its explanation appears) or click there (a menu opens).
struct PointerStep
{
    juce::Point<int> at;
    bool click = false;
};

// Opens the plug-in's editor in a window of its own, at the given size or else at the size
// it opens at by itself, waits until it has painted, performs the pointer steps with the
// system's own pointer events (each waits for what it opens, a menu or an explanation) and
// takes what the screen shows over that window once it stays still (menus and explanations
// included). Needs a screen (on Linux an X display). Throws HostFailure (a usage error) for a
// step outside the window, before the window is shown.
bool takeEditorScreenshot (HostedPlugin& plugin, std::optional<juce::Point<int>> size, const std::vector<PointerStep>& steps,
                           juce::Image& picture, juce::String& error);
} // namespace orvane::host
