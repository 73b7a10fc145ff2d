#pragma once

#include "hrtf/ImportedSofaProfile.h"
#include "motion/MotionPath.h"

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

namespace orvane::PluginState
{
inline const juce::Identifier stateType { "STATE" };
inline const juce::Identifier pathType { "PATH" };
inline const juce::Identifier pointType { "P" };
inline const juce::Identifier customHrtfType { "CUSTOM_HRTF" };
inline const juce::Identifier alignedInterpolationId { "alignedInterpolation" };

// BINAURAL HQ's time-aligned interpolation, a root attribute of the STATE tree ("1") that
// is there only while it is on: a state saved with it off is the same as before it existed.
bool hasAlignedInterpolation (const juce::ValueTree& state);
void markAlignedInterpolation (juce::ValueTree& state, bool on);

// The PATH element: the anchor and one P child per point.
juce::ValueTree pathToTree (const MotionPath& path);

// A path rebuilt from a PATH element (empty when the tree is invalid); missing or
// unreadable numbers (NaN and infinities included, and coordinates beyond the float
// range, which read() refuses) become 0, and coordinates are otherwise kept as stored.
MotionPath pathFromTree (const juce::ValueTree& tree);

// The CUSTOM_HRTF element for a custom set's profile bytes, display name and checksum, and
// the CRC-32 of the profile bytes ("runtimeCrc32", eight lower-case hex digits).
juce::ValueTree customHrtfToTree (const ImportedSofaProfile& set);

// Reads a CUSTOM_HRTF element; false unless it has format version 1 and valid profile bytes
// that match their CRC-32 when one is stored.
bool customHrtfFromTree (const juce::ValueTree& tree, ImportedSofaProfile& set);

// A state as its bytes hold it: the STATE tree, and its first CUSTOM_HRTF element as the
// text held it (null when absent), which a save can hand back unchanged when the set it
// holds cannot be read. The tree is invalid when the bytes are not a state, or one whose
// path has a coordinate no float holds (NaN, an infinity, beyond the float range).
struct Document
{
    juce::ValueTree tree;
    std::shared_ptr<const juce::XmlElement> customHrtfElement;
};

Document read (const void* data, int sizeInBytes);

// The STATE tree alone.
juce::ValueTree treeFromBytes (const void* data, int sizeInBytes);

// A STATE tree taken apart: the parameters (the first PARAM of each id) with the editor's
// attributes, and the first CUSTOM_HRTF and PATH elements (invalid trees when absent).
// Elements of any other kind are left out.
struct Parts
{
    juce::ValueTree parameters, customHrtf, path;
};

Parts split (const juce::ValueTree& state);

// The state bytes: the parameters' tree, then the custom set when it has bytes (or else the
// unread CUSTOM_HRTF element given, as it came), then the path, in the framework's envelope.
juce::MemoryBlock write (const juce::ValueTree& parameters, const ImportedSofaProfile& custom, const MotionPath& path,
                         const juce::XmlElement* unreadCustom = nullptr);
} // namespace orvane::PluginState
