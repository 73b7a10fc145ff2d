#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace orvane::host
{
// A VST3 bundle loaded the way a DAW loads it, with helpers to address its
// parameters by their string ids and to move its own state bytes in and out.
class HostedPlugin
{
public:
    struct Parameter
    {
        juce::AudioProcessorParameter* parameter = nullptr;
        juce::String id;      // the plug-in's own id when it could be recovered, else the VST3 id
        bool discrete = false;
        int numSteps = 0;
    };

    // Loads the bundle (a folder ending in .vst3); on failure returns null and fills error.
    static std::unique_ptr<HostedPlugin> load (const juce::File& bundle, double sampleRate,
                                               int blockSize, juce::String& error);

    juce::AudioPluginInstance& instance() { return *plugin; }
    const std::vector<Parameter>& parameters() const { return params; }
    const Parameter* findParameter (const juce::String& idOrName) const;

    // Raw (unnormalised) value of a parameter: a step index for discrete ones.
    double rawValue (const Parameter& p, float normalised) const;
    // Normalised value for a raw one; false if the value is outside the parameter's range.
    bool normalisedFromRaw (const Parameter& p, double raw, float& normalised) const;
    void setNormalised (const Parameter& p, float normalised);

    // Mono or stereo input with stereo output; false if the plug-in refuses it.
    bool setInputChannels (int numChannels);

    // The names of the programs the VST3 component publishes in its program list.
    juce::StringArray programNames();

    juce::MemoryBlock getPluginState();
    void setPluginState (const juce::MemoryBlock& pluginBytes);

private:
    explicit HostedPlugin (std::unique_ptr<juce::AudioPluginInstance>);
    void identifyParameters();

    std::unique_ptr<juce::AudioPluginInstance> plugin;
    std::vector<Parameter> params;
};
} // namespace orvane::host
