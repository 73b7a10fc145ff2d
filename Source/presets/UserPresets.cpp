/*
 * Locates, lists, names, saves and loads preset files, whose state is an opaque block. Saving and
 * loading both report an empty block as failure.
 */
#include "UserPresets.h"

#include "state/FileReplacement.h"

#include <algorithm>

namespace orvane::UserPresets
{
juce::File getUserPresetDirectory()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile ("Kestrix")
        .getChildFile ("Orvane")
        .getChildFile ("Presets");
}

std::vector<juce::File> list (const juce::File& folder)
{
    if (! folder.isDirectory())
        return {};

    const auto found = folder.findChildFiles (juce::File::findFiles, false, juce::String ("*.") + extension);
    std::vector<juce::File> files (found.begin(), found.end());

    // Natural order compares digit runs as numbers: "Pad 2" comes before "Pad 10".
    std::sort (files.begin(), files.end(), [] (const juce::File& a, const juce::File& b) {
        return a.getFileName().compareNatural (b.getFileName()) < 0;
    });
    return files;
}

juce::String displayName (const juce::File& preset)
{
    return preset.getFileNameWithoutExtension();
}

juce::File withPresetExtension (const juce::File& chosen)
{
    // Another ending is replaced, not kept: "Mix 1.5" loses its ".5" and becomes "Mix 1" plus the
    // extension.
    return chosen.hasFileExtension (extension) ? chosen : chosen.withFileExtension (extension);
}

bool write (const juce::File& preset, const juce::MemoryBlock& state)
{
    if (state.isEmpty())
        return false;

    return replaceFileContents (preset, state.getData(), state.getSize()).wasOk();
}

bool read (const juce::File& preset, juce::MemoryBlock& state)
{
    // loadFileAsData appends to the block, so old contents must go first; they are gone even when
    // loading fails.
    state.reset();
    return preset.loadFileAsData (state) && ! state.isEmpty();
}
} // namespace orvane::UserPresets
