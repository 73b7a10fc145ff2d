/*
 * Loads a VST3 bundle through JUCE and wraps the instance so that parameters can be addressed by
 * string id and in raw values. Construction reads the plug-in's state once to build the parameter
 * list, and later lookups and conversions work from that list. rawValue and normalisedFromRaw are
 * a pair: the second asks the first for the limits of a continuous parameter. State passes through
 * the PluginStateBytes conversions in both directions, so callers handle the plug-in's own bytes,
 * not the host's form of them.
 */
#include "HostedPlugin.h"

#include "PluginStateBytes.h"
#include "platform/Vst3Module.h"

#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstunits.h>

namespace orvane::host
{
namespace
{
// JUCE's VST3 wrapper derives a parameter's VST3 id from a hash of its string id.
juce::String vst3IdForJuceId (const juce::String& id)
{
    // Clearing the top bit keeps the number within 0 to 0x7fffffff. Its decimal text has to equal
    // what getParameterID returns, or the lookup in identifyParameters misses.
    const auto hash = (juce::uint32) id.hashCode() & 0x7fffffffu;
    return juce::String (hash);
}

double parseNumber (const juce::String& text)
{
    // Drops the unit before parsing, so "-12.5 dB" is read as "-12.5".
    return text.trim().retainCharacters ("+-.0123456789eE").getDoubleValue();
}
} // namespace

std::unique_ptr<HostedPlugin> HostedPlugin::load (const juce::File& bundle, double sampleRate,
                                                  int blockSize, juce::String& error)
{
    if (! bundle.exists())
    {
        error = "no plug-in bundle at " + bundle.getFullPathName();
        return nullptr;
    }

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, platform::vst3ModuleToLoad (bundle).getFullPathName());

    if (types.isEmpty())
    {
        error = "not a loadable VST3 bundle: " + bundle.getFullPathName();
        return nullptr;
    }

    auto instance = format.createInstanceFromDescription (*types[0], sampleRate, blockSize, error);

    if (instance == nullptr)
    {
        // A null result comes with some text in error even when JUCE supplies none.
        if (error.isEmpty())
            error = "the plug-in could not be instantiated";
        return nullptr;
    }

    return std::unique_ptr<HostedPlugin> (new HostedPlugin (std::move (instance)));
}

HostedPlugin::HostedPlugin (std::unique_ptr<juce::AudioPluginInstance> instance)
    : plugin (std::move (instance))
{
    identifyParameters();
}

void HostedPlugin::identifyParameters()
{
    // The string ids are recovered from the plug-in's own state, which lists them.
    std::map<juce::String, juce::String> idByVst3Id;

    // If no XML comes back, the map stays empty and the parameters keep their VST3 ids. Only
    // direct children of the root are searched.
    if (auto xml = xmlFromPluginBytes (getPluginState()))
        for (auto* child : xml->getChildIterator())
            if (child->hasAttribute ("id"))
                idByVst3Id[vst3IdForJuceId (child->getStringAttribute ("id"))] = child->getStringAttribute ("id");

    for (int i = 0; i < plugin->getParameters().size(); ++i)
    {
        auto* p = plugin->getHostedParameter (i);
        Parameter entry;
        entry.parameter = p;
        const auto vst3Id = p->getParameterID();
        const auto found = idByVst3Id.find (vst3Id);
        entry.id = found != idByVst3Id.end() ? found->second : vst3Id;
        entry.numSteps = p->getNumSteps();
        entry.discrete = p->isDiscrete() || p->isBoolean();
        params.push_back (entry);
    }
}

const HostedPlugin::Parameter* HostedPlugin::findParameter (const juce::String& idOrName) const
{
    for (auto& p : params)
        if (p.id == idOrName)
            return &p;

    for (auto& p : params)
        if (p.parameter->getName (256).equalsIgnoreCase (idOrName))
            return &p;

    return nullptr;
}

double HostedPlugin::rawValue (const Parameter& p, float normalised) const
{
    // With 5 steps, 0.75 gives round (0.75 * 4) = 3. A one-step parameter takes the text route
    // instead, and the same test keeps normalisedFromRaw from dividing by zero.
    if (p.discrete && p.numSteps > 1)
        return std::round (normalised * (float) (p.numSteps - 1));

    return parseNumber (p.parameter->getText (normalised, 64));
}

bool HostedPlugin::normalisedFromRaw (const Parameter& p, double raw, float& normalised) const
{
    // NaN makes the range comparisons below false, so it would be accepted if it were not stopped
    // here.
    if (! std::isfinite (raw))
        return false;

    if (p.discrete && p.numSteps > 1)
    {
        const double index = std::round (raw);

        // Only whole step indices pass: with 5 steps, 3 becomes 0.75, while 2.5 and 5 are refused.
        if (std::abs (index - raw) > 1.0e-9 || index < 0 || index > p.numSteps - 1)
            return false;

        normalised = (float) (index / (p.numSteps - 1));
        return true;
    }

    // The limits are read from the displayed text, and min and max below allow for a parameter
    // whose value falls as the normalised one rises. The tolerance grows with the range: 0 to 100
    // gives 1.0e-7.
    const double low = rawValue (p, 0.0f), high = rawValue (p, 1.0f);
    const double tolerance = 1.0e-9 * std::max (1.0, std::abs (high - low));

    if (raw < std::min (low, high) - tolerance || raw > std::max (low, high) + tolerance)
        return false;

    // The parameter's own text parser does the mapping; it receives nine decimals and no unit.
    normalised = p.parameter->getValueForText (juce::String (raw, 9));
    return true;
}

void HostedPlugin::setNormalised (const Parameter& p, float normalised)
{
    p.parameter->setValueNotifyingHost (normalised);
}

bool HostedPlugin::setInputChannels (int numChannels)
{
    if (numChannels != 1 && numChannels != 2)
        return false;

    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (numChannels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo());
    layout.outputBuses.add (juce::AudioChannelSet::stereo());
    return plugin->setBusesLayout (layout);
}

juce::StringArray HostedPlugin::programNames()
{
    struct ComponentFinder : juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }
        Steinberg::Vst::IComponent* component = nullptr;
    };

    ComponentFinder finder;
    plugin->getExtensions (finder);
    juce::StringArray names;

    if (finder.component == nullptr)
        return names;

    Steinberg::Vst::IUnitInfo* units = nullptr;

    if (finder.component->queryInterface (Steinberg::Vst::IUnitInfo::iid, (void**) &units) != Steinberg::kResultOk
        || units == nullptr)
        return names;

    for (Steinberg::int32 list = 0; list < units->getProgramListCount(); ++list)
    {
        Steinberg::Vst::ProgramListInfo info {};

        if (units->getProgramListInfo (list, info) != Steinberg::kResultOk)
            continue;

        // The names of all lists go into one array and unreadable ones are skipped, so an index
        // there need not be the program's number in its list.
        for (Steinberg::int32 i = 0; i < info.programCount; ++i)
        {
            Steinberg::Vst::String128 name {};

            if (units->getProgramName (info.id, i, name) == Steinberg::kResultOk)
                names.add (juce::String (juce::CharPointer_UTF16 ((const juce::CharPointer_UTF16::CharType*) name)));
        }
    }

    // Gives back the reference that queryInterface added; the component pointer is only borrowed
    // from the instance.
    units->release();
    return names;
}

juce::MemoryBlock HostedPlugin::getPluginState()
{
    juce::MemoryBlock hostState;
    plugin->getStateInformation (hostState);
    return pluginBytesFromHostState (hostState);
}

void HostedPlugin::setPluginState (const juce::MemoryBlock& pluginBytes)
{
    const auto hostState = hostStateFromPluginBytes (pluginBytes);
    plugin->setStateInformation (hostState.getData(), (int) hostState.getSize());
}
} // namespace orvane::host
