#pragma once

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_core/juce_core.h>

namespace orvane::host
{
// A whole test signal (see GeneratedSignal), the same in every channel, at the given
// amplitude (the impulse is always 1).
bool generateSignal (const juce::String& description, double sampleRate, int numChannels, juce::int64 numSamples,
                     float amplitude, juce::AudioBuffer<float>& out, juce::String& error);

// A mono or stereo WAV file with samples, ready to read; or null, and the error says why
// not (missing, a folder, not a WAV file, a format JUCE cannot read, too many channels, no
// samples, or fewer than its header announces).
std::unique_ptr<juce::AudioFormatReader> openWavFile (const juce::File& file, juce::String& error);
bool readWavFile (const juce::File& file, juce::AudioBuffer<float>& out, double& sampleRate, juce::String& error);
} // namespace orvane::host
