/*
 * Swaps the custom HRTF set inside a block of plug-in state bytes for one converted from a SOFA
 * file.
 */
#include "SofaStateImport.h"

#include "hrtf/ImportMessages.h"
#include "hrtf/SofaImport.h"
#include "state/PluginState.h"

namespace orvane::host
{
bool importSofaIntoState (juce::MemoryBlock& pluginBytes, const juce::File& sofaFile, juce::String& error)
{
    namespace ps = orvane::PluginState;
    const auto state = ps::treeFromBytes (pluginBytes.getData(), (int) pluginBytes.getSize());

    if (! state.isValid())
    {
        error = "the plug-in's state cannot take an HRTF set";
        return false;
    }

    const auto result = orvane::convertSofaFile (sofaFile);

    if (result.profile == nullptr)
    {
        error = sofaFile.getFileName() + ": " + importMessages::english (result.reason, result.libraryError);
        return false;
    }

    const auto parts = ps::split (state);
    // The bytes are replaced only here, after every check, so a refused import leaves them as they
    // were. Parameters and path are carried over from the old state; only the set is new.
    pluginBytes = ps::write (parts.parameters, *result.profile, ps::pathFromTree (parts.path));
    return true;
}
} // namespace orvane::host
