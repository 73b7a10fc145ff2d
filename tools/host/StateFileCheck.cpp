#include "StateFileCheck.h"

#include "HostFailure.h"
#include "state/PluginState.h"

namespace orvane::host
{
juce::MemoryBlock readStateFile (const juce::File& file)
{
    juce::MemoryBlock bytes;

    if (! file.existsAsFile() || ! file.loadFileAsData (bytes) || bytes.isEmpty())
        throw HostFailure { "cannot read state file " + file.getFullPathName() };

    if (! orvane::PluginState::treeFromBytes (bytes.getData(), (int) bytes.getSize()).isValid())
        throw HostFailure { "state file " + file.getFullPathName()
                            + " holds no readable Orvane state (damaged, cut short or another kind of file)" };

    return bytes;
}
} // namespace orvane::host
