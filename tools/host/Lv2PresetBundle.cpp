#include "Lv2PresetBundle.h"

#include "state/FileReplacement.h"

namespace orvanehost
{
namespace
{
// JUCE's LV2 wrapper keeps the state as the text form of MemoryBlock under this key.
const juce::String pluginUri { ORVANE_LV2_URI };
const juce::String stateKey = pluginUri + ":StateString";

juce::String turtleString (const juce::String& text)
{
    return "\"" + text.replace ("\\", "\\\\").replace ("\"", "\\\"").replace ("\n", "\\n") + "\"";
}

juce::String prefixes()
{
    return "@prefix lv2:   <http://lv2plug.in/ns/lv2core#> .\n"
           "@prefix pset:  <http://lv2plug.in/ns/ext/presets#> .\n"
           "@prefix rdfs:  <http://www.w3.org/2000/01/rdf-schema#> .\n"
           "@prefix state: <http://lv2plug.in/ns/ext/state#> .\n\n";
}
} // namespace

bool writeLv2PresetBundle (const juce::File& bundle, const juce::MemoryBlock& pluginBytes, juce::String& error)
{
    const auto label = bundle.getFileNameWithoutExtension();
    const auto presetFile = juce::File::createLegalFileName (label).replaceCharacter (' ', '_') + ".ttl";

    const auto manifest = prefixes() + "<" + presetFile + ">\n"
                        "\ta pset:Preset ;\n"
                        "\tlv2:appliesTo <" + pluginUri + "> ;\n"
                        "\trdfs:seeAlso <" + presetFile + "> .\n";

    const auto preset = prefixes() + "<>\n"
                      "\ta pset:Preset ;\n"
                      "\tlv2:appliesTo <" + pluginUri + "> ;\n"
                      "\trdfs:label " + turtleString (label) + " ;\n"
                      "\tstate:state [\n"
                      "\t\t<" + stateKey + "> " + turtleString (pluginBytes.toBase64Encoding()) + "\n"
                      "\t] .\n";

    // Each file is replaced whole or not at all.
    const auto replace = [] (const juce::File& file, const juce::String& text) {
        return orvane::replaceFileContents (file, text.toRawUTF8(), text.getNumBytesAsUTF8()).wasOk();
    };

    if (! bundle.createDirectory() || ! replace (bundle.getChildFile ("manifest.ttl"), manifest)
        || ! replace (bundle.getChildFile (presetFile), preset))
    {
        error = "cannot write the LV2 preset bundle " + bundle.getFullPathName();
        return false;
    }

    return true;
}
} // namespace orvanehost
