#pragma once

#include "motion/MotionPath.h"

#include <juce_data_structures/juce_data_structures.h>

namespace orvane::PluginState
{
inline const juce::Identifier stateType { "STATE" };
inline const juce::Identifier pathType { "PATH" };
inline const juce::Identifier pointType { "P" };
inline const juce::Identifier customHrtfType { "CUSTOM_HRTF" };

// The PATH element: the anchor and one P child per point.
juce::ValueTree pathToTree (const MotionPath& path);

// A path rebuilt from a PATH element (empty when the tree is invalid); missing or
// unreadable numbers become 0 and coordinates are kept as stored.
MotionPath pathFromTree (const juce::ValueTree& tree);

// The CUSTOM_HRTF element for a custom set's profile bytes, display name and checksum.
juce::ValueTree customHrtfToTree (const juce::MemoryBlock& runtimeData, const juce::String& displayName,
                                  const juce::String& sourceSha256);

// Reads a CUSTOM_HRTF element; false unless it has format version 1 and valid profile bytes.
bool customHrtfFromTree (const juce::ValueTree& tree, juce::MemoryBlock& runtimeData,
                         juce::String& displayName, juce::String& sourceSha256);

// The STATE tree held in a state envelope, or an invalid tree if the bytes are not one.
juce::ValueTree treeFromBytes (const void* data, int sizeInBytes);
} // namespace orvane::PluginState
