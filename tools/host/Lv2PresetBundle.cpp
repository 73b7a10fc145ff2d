/*
 * Builds the two Turtle texts of an LV2 preset bundle, a manifest that points to the preset and
 * the preset that carries the label and the plug-in state, and writes them into the folder. The
 * preset's file name is derived once from the label, so the manifest's reference and the file on
 * disk agree. Each file is written under a temporary name and then moved into place.
 */
#include "Lv2PresetBundle.h"

#include "state/FileReplacement.h"

namespace orvane::host
{
namespace
{
// JUCE's LV2 wrapper keeps the state as the text form of MemoryBlock under this key.
const juce::String pluginUri { ORVANE_LV2_URI };
const juce::String stateKey = pluginUri + ":StateString";

// Backslashes must be escaped first; otherwise those added for quotes and line breaks would be
// doubled in turn.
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

// A file of the bundle, on the disk before the bundle takes its place.
juce::Result writeNewFile (const juce::File& file, const juce::String& text)
{
    orvane::LockedTemporaryFile written;
    const auto result = orvane::writeBesideTarget (file, [&text] (std::unique_ptr<juce::OutputStream> stream) {
        return stream->write (text.toRawUTF8(), text.getNumBytesAsUTF8());
    }, written);

    // The move happens only after a successful write, and a failed move is reported with the
    // temporary file's path.
    if (result.wasOk())
        if (const auto moved = written.moveTo (file); moved.failed())
            return juce::Result::fail ("cannot rename " + written.getFile().getFullPathName() + ": " + moved.getErrorMessage());
    return result;
}
} // namespace

juce::Result writeLv2PresetFiles (const juce::File& folder, const juce::String& label, const juce::MemoryBlock& pluginBytes)
{
    // A label "My Room" gives "My_Room.ttl"; the label itself keeps its space in rdfs:label.
    const auto presetFile = juce::File::createLegalFileName (label).replaceCharacter (' ', '_') + ".ttl";

    const auto manifest = prefixes() + "<" + presetFile + ">\n"
                        "\ta pset:Preset ;\n"
                        "\tlv2:appliesTo <" + pluginUri + "> ;\n"
                        "\trdfs:seeAlso <" + presetFile + "> .\n";

    // In Turtle, the empty reference <> means the document itself, here the preset file.
    const auto preset = prefixes() + "<>\n"
                      "\ta pset:Preset ;\n"
                      "\tlv2:appliesTo <" + pluginUri + "> ;\n"
                      "\trdfs:label " + turtleString (label) + " ;\n"
                      "\tstate:state [\n"
                      "\t\t<" + stateKey + "> " + turtleString (pluginBytes.toBase64Encoding()) + "\n"
                      "\t] .\n";

    // If the manifest fails, the preset file is not attempted.
    if (const auto written = writeNewFile (folder.getChildFile ("manifest.ttl"), manifest); written.failed())
        return written;
    return writeNewFile (folder.getChildFile (presetFile), preset);
}
} // namespace orvane::host
