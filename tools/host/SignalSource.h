#pragma once

#include "state/FileReplacement.h"

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_core/juce_core.h>

namespace orvanehost
{
// Test signals: "sine:FREQ", "sweep:F0:F1" (logarithmic), "noise" (white, seeded),
// "impulse" (one sample at full scale) and "silence". Every channel gets the same
// signal at the given amplitude (the impulse is always 1).
bool generateSignal (const juce::String& description, double sampleRate, int numChannels, juce::int64 numSamples,
                     float amplitude, juce::AudioBuffer<float>& out, juce::String& error);

// A mono or stereo WAV file with samples, ready to read; or null, and the error says why
// not (missing, a folder, not a WAV file, a format JUCE cannot read, too many channels).
std::unique_ptr<juce::AudioFormatReader> openWavFile (const juce::File& file, juce::String& error);
bool readWavFile (const juce::File& file, juce::AudioBuffer<float>& out, double& sampleRate, juce::String& error);

// Writes audio as a WAV file into a stream; the audio must outlive the writer.
// bitsPerSample: 32 (float), 24 or 16 (integer, no dither).
orvane::StreamWriter wavWriter (const juce::AudioBuffer<float>& audio, double sampleRate, int bitsPerSample = 32);
} // namespace orvanehost
