/*
 * Converts a motion path to a value tree and back, and unpacks saved bytes into the plug-in's
 * STATE tree. Only the anchor and the points are written, so loading refills those and then has
 * the path rebuild its geometry.
 */
#include "PluginState.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace orvane::PluginState
{
namespace
{
const juce::Identifier anchorPpqId { "anchorPpq" };
const juce::Identifier xId { "x" }, yId { "y" }, zId { "z" }, beatId { "beat" };

// Properties read back from XML are strings, so the value goes through text; a missing one gives
// 0.
double number (const juce::ValueTree& tree, const juce::Identifier& name)
{
    const auto& v = tree.getProperty (name);
    return v.isVoid() ? 0.0 : v.toString().getDoubleValue();
}
} // namespace

juce::ValueTree pathToTree (const MotionPath& path)
{
    juce::ValueTree tree (pathType);
    tree.setProperty (anchorPpqId, path.anchorPpq, nullptr);

    for (const auto& p : path.points)
    {
        juce::ValueTree point (pointType);
        point.setProperty (xId, (double) p.x, nullptr);
        point.setProperty (yId, (double) p.y, nullptr);
        point.setProperty (zId, (double) p.z, nullptr);
        point.setProperty (beatId, p.beat, nullptr);
        tree.appendChild (point, nullptr);
    }

    return tree;
}

MotionPath pathFromTree (const juce::ValueTree& tree)
{
    MotionPath path;

    if (! tree.isValid())
        return path;

    path.anchorPpq = number (tree, anchorPpqId);
    path.points.reserve ((size_t) tree.getNumChildren());

    for (const auto& child : tree)
        path.points.push_back ({ (float) number (child, xId), (float) number (child, yId),
                                 (float) number (child, zId), number (child, beatId) });

    // Must follow the loop, as the geometry is not stored and needs all the points in place.
    path.rebuildGeometry();
    return path;
}

juce::ValueTree treeFromBytes (const void* data, int sizeInBytes)
{
    // JUCE's binary XML wrapper starts with an 8-byte header, so 9 bytes is the least that can
    // hold any text.
    if (data == nullptr || sizeInBytes < 9)
        return {};

    const auto xml = juce::AudioProcessor::getXmlFromBinary (data, sizeInBytes);

    if (xml == nullptr)
        return {};

    auto tree = juce::ValueTree::fromXml (*xml);
    return tree.hasType (stateType) ? tree : juce::ValueTree();
}
} // namespace orvane::PluginState
