/*
 * Loads a state file and lets its bytes through only if the plug-in's own parser accepts them. The
 * checks go from the file to the state to the custom set within it, each throwing its own message,
 * and each relies on the one before.
 */
#include "StateFileCheck.h"

#include "HostFailure.h"
#include "state/PluginState.h"

namespace orvane::host
{
namespace
{
// The plug-in would apply such a state without its set: "Custom SOFA" would play another.
bool holdsUnreadableCustomSet (const juce::ValueTree& state)
{
    const auto custom = orvane::PluginState::split (state).customHrtf;
    ImportedSofaProfile set;
    // A state with no custom set is fine: only one that is present and fails to parse counts.
    return custom.isValid() && ! orvane::PluginState::customHrtfFromTree (custom, set);
}
} // namespace

juce::MemoryBlock readStateFile (const juce::File& file)
{
    juce::MemoryBlock bytes;

    if (! file.existsAsFile() || ! file.loadFileAsData (bytes) || bytes.isEmpty())
        throw HostFailure { "cannot read state file " + file.getFullPathName() };

    const auto state = orvane::PluginState::treeFromBytes (bytes.getData(), (int) bytes.getSize());

    if (! state.isValid())
        throw HostFailure { "state file " + file.getFullPathName()
                            + " holds no readable Orvane state (damaged, cut short or another kind of file)" };

    if (holdsUnreadableCustomSet (state))
        throw HostFailure { "state file " + file.getFullPathName()
                            + " holds a custom HRTF set that cannot be read (damaged or of another format version)" };

    // These are the file's bytes unchanged; the parsed tree served only for the checks.
    return bytes;
}
} // namespace orvane::host
