#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

namespace orvanehost
{
// Test signals: "sine:FREQ", "sweep:F0:F1" (logarithmic), "noise" (white, seeded),
// "impulse" (one sample at full scale) and "silence". Every channel gets the same
// signal at the given amplitude (the impulse is always 1).
bool generateSignal (const juce::String& description, double sampleRate, int numChannels, juce::int64 numSamples,
                     float amplitude, juce::AudioBuffer<float>& out, juce::String& error);

bool readWavFile (const juce::File& file, juce::AudioBuffer<float>& out, double& sampleRate, juce::String& error);
// bitsPerSample: 32 (float), 24 or 16 (integer, no dither).
bool writeWavFile (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate,
                   juce::String& error, int bitsPerSample = 32);
} // namespace orvanehost
