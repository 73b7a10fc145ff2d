#pragma once

#include <juce_core/juce_core.h>

namespace orvanehost
{
// Writes an LV2 preset bundle (a folder ending in .lv2, for ~/.lv2 or LV2_PATH) that
// gives the LV2 plug-in these state bytes, the same as a state or preset file; its
// label is the folder's name. False when the folder cannot be written.
bool writeLv2PresetBundle (const juce::File& bundle, const juce::MemoryBlock& pluginBytes, juce::String& error);
} // namespace orvanehost
