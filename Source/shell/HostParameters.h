#pragma once

#include "parameters/Parameters.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace orvane
{
// The parameter table as the host's parameters: created from its rows, read back by its order.
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

// Where the state keeps each parameter's live raw value, for ParameterValues.
LiveParameterValues liveParameterValues (juce::AudioProcessorValueTreeState& state);
} // namespace orvane
