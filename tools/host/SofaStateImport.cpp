#include "SofaStateImport.h"

#include "PluginStateBytes.h"
#include "SofaImport.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace orvanehost
{
bool importSofaIntoState (juce::MemoryBlock& pluginBytes, const juce::File& sofaFile, juce::String& error)
{
    auto state = xmlFromPluginBytes (pluginBytes);

    if (state == nullptr)
    {
        error = "the plug-in's state cannot take an HRTF set";
        return false;
    }

    const auto result = orvane::convertSofaFile (sofaFile);

    if (result.profile == nullptr)
    {
        error = sofaFile.getFileName() + ": " + result.message;
        return false;
    }

    while (auto* old = state->getChildByName ("CUSTOM_HRTF"))
        state->removeChildElement (old, true);

    // The plug-in stores the set just before the path, in this attribute order.
    auto* custom = new juce::XmlElement ("CUSTOM_HRTF");
    custom->setAttribute ("formatVersion", 1);
    custom->setAttribute ("displayName", result.profile->displayName);
    custom->setAttribute ("sourceSha256", result.profile->sourceSha256);
    custom->setAttribute ("base64:runtimeData", result.profile->runtimeData.toBase64Encoding());

    int pathIndex = 0;
    while (pathIndex < state->getNumChildElements() && ! state->getChildElement (pathIndex)->hasTagName ("PATH"))
        ++pathIndex;
    state->insertChildElement (custom, pathIndex);

    pluginBytes.reset();
    juce::AudioProcessor::copyXmlToBinary (*state, pluginBytes);
    return true;
}
} // namespace orvanehost
