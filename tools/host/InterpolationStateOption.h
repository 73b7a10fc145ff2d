#pragma once

#include <juce_core/juce_core.h>

namespace orvane::host
{
// Turns BINAURAL HQ's aligned interpolation on or off in the plug-in's state bytes, as its
// HRTF library menu would; false when the bytes hold no state.
bool setAlignedInterpolationInState (juce::MemoryBlock& pluginBytes, bool on);
} // namespace orvane::host
