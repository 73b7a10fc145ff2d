#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_graphics/juce_graphics.h>

namespace orvane::host
{
// Left and right level over time (RMS in short windows, dBFS) and, below, the balance
// between them: where a moving source is heard.
juce::Image drawLevelPlot (const juce::AudioBuffer<float>& audio, double sampleRate, const juce::String& title);

// RMS level in dBFS of consecutive windows of one channel.
std::vector<float> windowLevels (const float* samples, int numSamples, int windowLength);
} // namespace orvane::host
