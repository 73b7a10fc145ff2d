#pragma once

#include "GeneratedSignal.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace orvane::host
{
// A render's input, read a block at a time from the start: a WAV file or a generated
// signal, never held whole.
class RenderInput
{
public:
    virtual ~RenderInput() = default;

    static std::unique_ptr<RenderInput> fromWavFile (std::unique_ptr<juce::AudioFormatReader> reader);
    static std::unique_ptr<RenderInput> fromSignal (std::unique_ptr<GeneratedSignal> signal, int numChannels);

    int getNumChannels() const { return numChannels; }
    juce::int64 getLengthInSamples() const { return length; }

    // The next numSamples of every channel into the start of `block`; silence past the end.
    virtual void readNext (juce::AudioBuffer<float>& block, int numSamples) = 0;

protected:
    RenderInput (int channels, juce::int64 numSamples) : numChannels (channels), length (numSamples) {}

private:
    int numChannels;
    juce::int64 length;
};
} // namespace orvane::host
