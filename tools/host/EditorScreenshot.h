#pragma once

#include "HostedPlugin.h"

namespace orvanehost
{
// Opens the plug-in's editor in a window of its own at the given size, lets it settle
// and writes what the X server shows of that window to a PNG. Needs an X display.
bool writeEditorScreenshot (HostedPlugin& plugin, int width, int height, const juce::File& png, juce::String& error);
} // namespace orvanehost
