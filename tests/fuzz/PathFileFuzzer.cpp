// The text of a path file given to orvane-host: parsing never crashes, an accepted path
// has finite coordinates and beats, and it goes into and out of the plug-in's state intact.
#include "FuzzSupport.h"
#include "PathFile.h"
#include "state/PluginState.h"

#include <algorithm>
#include <cstdint>

namespace
{
bool finitePoint (const orvane::MotionPoint& p)
{
    return std::isfinite (p.x) && std::isfinite (p.y) && std::isfinite (p.z) && std::isfinite (p.beat);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    namespace ps = orvane::PluginState;

    juce::String error;
    // Read as orvane-host reads a file.
    const auto path = orvane::host::readPathBytes (data, size, error);

    if (path == nullptr)
    {
        orvane::fuzz::require (error.isNotEmpty(), "a refused path has a reason");
        return 0;
    }

    orvane::fuzz::require (std::isfinite (path->anchorPpq), "the anchor is finite");
    orvane::fuzz::require (std::all_of (path->points.begin(), path->points.end(), finitePoint), "every point is finite");

    auto state = ps::write (juce::ValueTree (ps::stateType), {}, orvane::MotionPath {});
    orvane::fuzz::require (orvane::host::replacePathInState (state, *path), "a state takes the path");

    const auto restored = ps::pathFromTree (ps::split (ps::treeFromBytes (state.getData(), (int) state.getSize())).path);
    orvane::fuzz::require (restored.points.size() == path->points.size(), "the state keeps every point");
    return 0;
}
