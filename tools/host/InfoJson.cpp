/*
 * Collects what a hosted plug-in reports about itself into one tree of juce::var values and prints
 * it as JSON. The parameter and program lists are built first, then the top-level object pulls in
 * the description, buses and latency. Finding the accepted input layouts means switching the
 * running plug-in between them, so this is more than a passive read.
 */
#include "InfoJson.h"

namespace orvane::host
{
namespace
{
// The returned var holds a counted reference to the new object, which is freed with the last var
// that refers to it.
juce::var object (std::initializer_list<std::pair<const char*, juce::var>> properties)
{
    auto* o = new juce::DynamicObject();
    for (const auto& [name, value] : properties)
        o->setProperty (name, value);
    return juce::var (o);
}

juce::var buses (juce::AudioPluginInstance& instance, bool isInput)
{
    juce::Array<juce::var> list;
    for (int b = 0; b < instance.getBusCount (isInput); ++b)
        if (auto* bus = instance.getBus (isInput, b))
            list.add (object ({ { "name", bus->getName() },
                                { "channels", bus->getNumberOfChannels() },
                                { "layout", bus->getCurrentLayout().getDescription() } }));
    return list;
}

// Tries each channel count on the plug-in itself and keeps those it takes.
juce::var acceptedInputChannels (HostedPlugin& plugin)
{
    juce::Array<juce::var> accepted;
    for (const int channels : { 1, 2 })
        if (plugin.setInputChannels (channels))
            accepted.add (channels);
    // The trials may leave another layout behind, so stereo input is requested again before
    // anything else reads the plug-in.
    plugin.setInputChannels (2);
    return accepted;
}

juce::var parameter (HostedPlugin& plugin, const HostedPlugin::Parameter& p, int index)
{
    auto* param = p.parameter;
    auto entry = object ({ { "index", index },
                           { "id", p.id },
                           { "name", param->getName (256) },
                           { "min", plugin.rawValue (p, 0.0f) },
                           { "max", plugin.rawValue (p, 1.0f) },
                           { "default", plugin.rawValue (p, param->getDefaultValue()) },
                           { "value", plugin.rawValue (p, param->getValue()) },
                           { "normalised", param->getValue() },
                           { "text", param->getCurrentValueAsText() },
                           { "automatable", param->isAutomatable() } });

    // One step would make the divisor below zero. With five steps, step 2 asks for the text at 2 /
    // 4 = 0.5, and the last step lands on 1.0.
    if (p.discrete && p.numSteps > 1)
    {
        juce::Array<juce::var> choices;
        for (int step = 0; step < p.numSteps; ++step)
            choices.add (param->getText ((float) step / (float) (p.numSteps - 1), 256));
        entry.getDynamicObject()->setProperty ("choices", choices);
    }

    return entry;
}
} // namespace

juce::String pluginInfoAsJson (HostedPlugin& plugin)
{
    auto& instance = plugin.instance();
    const auto& d = instance.getPluginDescription();

    juce::Array<juce::var> parameters;
    // Parameters are numbered from 1 in the output.
    int index = 1;
    for (const auto& p : plugin.parameters())
        parameters.add (parameter (plugin, p, index++));

    juce::Array<juce::var> programs;
    for (const auto& name : plugin.programNames())
        programs.add (name);

    // Braced lists are evaluated in order: the buses are described before acceptedInputChannels
    // changes the layout, and the latency is read after it has asked for stereo again.
    const auto info = object ({ { "name", d.name },
                                { "manufacturer", d.manufacturerName },
                                { "version", d.version },
                                { "category", d.category },
                                { "format", d.pluginFormatName },
                                { "file", d.fileOrIdentifier },
                                { "inputs", buses (instance, true) },
                                { "outputs", buses (instance, false) },
                                { "inputChannelsAccepted", acceptedInputChannels (plugin) },
                                { "programs", programs },
                                { "latencySamples", instance.getLatencySamples() },
                                { "parameters", parameters } });

    return juce::JSON::toString (info);
}
} // namespace orvane::host
