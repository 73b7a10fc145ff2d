#pragma once

#include <juce_core/juce_core.h>

namespace orvane::host
{
// Writes an LV2 preset bundle (a folder ending in .lv2, for ~/.lv2 or LV2_PATH) into an
// empty folder: it gives the LV2 plug-in these state bytes, the same as a state or preset
// file, under this label (the bundle's name). A failure's result gives the cause.
juce::Result writeLv2PresetFiles (const juce::File& folder, const juce::String& label, const juce::MemoryBlock& pluginBytes);
} // namespace orvane::host
