#pragma once

#include "motion/MotionPath.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace orvane::host
{
// A motion path for a render, read from a JSON or a plain-text file:
//   JSON: {"anchorPpq": 0, "points": [[x, y, z, beat], ...]} (points may also be
//         objects with "x", "y", "z" and "beat")
//   text: one "x y z beat" line per point, an optional "anchor PPQ" line, # comments
// Null and an error when unreadable.
std::unique_ptr<orvane::MotionPath> readPathFile (const juce::File& file, juce::String& error);

// The same for the file's bytes (UTF-8 text, read up to a NUL).
std::unique_ptr<orvane::MotionPath> readPathBytes (const void* data, size_t size, juce::String& error);

// Replaces the path in the plug-in's state bytes; false if they hold no state.
bool replacePathInState (juce::MemoryBlock& pluginBytes, const orvane::MotionPath& path);
} // namespace orvane::host
