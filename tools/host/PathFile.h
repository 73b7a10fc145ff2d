#pragma once

#include <juce_core/juce_core.h>

namespace orvanehost
{
// A motion path for a render, read from a JSON or a plain-text file:
//   JSON: {"anchorPpq": 0, "points": [[x, y, z, beat], ...]} (points may also be
//         objects with "x", "y", "z" and "beat")
//   text: one "x y z beat" line per point, an optional "anchor PPQ" line, # comments
// The result is the plug-in's PATH state element. Null and an error when unreadable.
std::unique_ptr<juce::XmlElement> readPathFile (const juce::File& file, juce::String& error);

// Replaces the PATH element of the plug-in's state bytes; false if they hold no state.
bool replacePathInState (juce::MemoryBlock& pluginBytes, const juce::XmlElement& path);
} // namespace orvanehost
