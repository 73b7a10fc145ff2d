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

// The STATE tree held in a state envelope, or an invalid tree if the bytes are not one.
juce::ValueTree treeFromBytes (const void* data, int sizeInBytes);
} // namespace orvane::PluginState
