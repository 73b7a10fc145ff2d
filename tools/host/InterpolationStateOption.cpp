/*
 * Decodes the state bytes, sets the interpolation mark in the parameters and encodes them again
 * together with the custom HRTF and the path. The caller's bytes are replaced at the end, so
 * invalid input leaves them untouched.
 */
#include "InterpolationStateOption.h"

#include "state/PluginState.h"

namespace orvane::host
{
bool setAlignedInterpolationInState (juce::MemoryBlock& pluginBytes, bool on)
{
    namespace ps = orvane::PluginState;
    const auto state = ps::treeFromBytes (pluginBytes.getData(), (int) pluginBytes.getSize());

    if (! state.isValid())
        return false;

    auto parts = ps::split (state);
    ps::markAlignedInterpolation (parts.parameters, on);
    orvane::ImportedSofaProfile custom;
    ps::customHrtfFromTree (parts.customHrtf, custom);
    pluginBytes = ps::write (parts.parameters, custom, ps::pathFromTree (parts.path));
    return true;
}
} // namespace orvane::host
