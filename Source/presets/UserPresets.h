#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace orvane::UserPresets
{
inline constexpr const char* extension = "orvanepreset";

// The user's preset folder ("Kestrix"/"Orvane"/"Presets" in the per-user application data
// folder); not created here.
juce::File getUserPresetDirectory();

// The preset files directly inside a folder, in natural order of their names (a name
// ending in 2 before the same name ending in 10); none when the folder does not exist.
std::vector<juce::File> list (const juce::File& folder);

// What the menu shows for a preset file: its name without the extension.
juce::String displayName (const juce::File& preset);

// The file a chosen name is saved as: its extension, whatever it was, becomes the preset's.
juce::File withPresetExtension (const juce::File& chosen);

// Replaces the file's content in one step (a temporary file takes its place), so that a
// failed write leaves the previous preset intact.
bool write (const juce::File& preset, const juce::MemoryBlock& state);

// The whole file; false when it cannot be read or is empty.
bool read (const juce::File& preset, juce::MemoryBlock& state);
} // namespace orvane::UserPresets
