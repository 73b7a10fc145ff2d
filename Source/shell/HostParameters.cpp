/*
 * Turns the parameter definitions into JUCE parameters and finds where their live values are kept.
 * Both loops run over the same Parameter order, so entry i of the live values belongs to row i of
 * the layout.
 */
#include "HostParameters.h"

namespace orvane
{
namespace
{
std::unique_ptr<juce::RangedAudioParameter> create (const ParameterDefinition& d)
{
    using Kind = ParameterDefinition::Kind;
    const juce::ParameterID pid { d.id, ParamIds::versionHint };

    // Only a linear parameter leaves the switch, to be built below with its range and step.
    switch (d.kind)
    {
        case Kind::choice: return std::make_unique<juce::AudioParameterChoice> (pid, d.name, d.choices(), (int) d.defaultValue);
        case Kind::toggle: return std::make_unique<juce::AudioParameterBool> (pid, d.name, d.defaultValue > 0.5f);
        case Kind::linear: break;
    }

    return std::make_unique<juce::AudioParameterFloat> (
        pid, d.name, juce::NormalisableRange<float> (d.minimum, d.maximum, d.step), d.defaultValue);
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;

    for (int i = 0; i < parameterCount; ++i)
        layout.add (create (definitionOf ((Parameter) i)));

    return layout;
}

LiveParameterValues liveParameterValues (juce::AudioProcessorValueTreeState& state)
{
    // The pointers belong to state and are valid only while it lives.
    LiveParameterValues live {};

    for (int i = 0; i < parameterCount; ++i)
        live[(size_t) i] = state.getRawParameterValue (parameterId ((Parameter) i));

    return live;
}
} // namespace orvane
