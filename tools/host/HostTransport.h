#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace orvane::host
{
struct TransportSettings
{
    bool playing = true;
    double startPpq = 0.0;
    double bpm = 120.0;
    int numerator = 4;
    int denominator = 4;
    // A host may leave any of these out; the plug-in must cope.
    bool sendsPosition = true;
    bool sendsTempo = true;
    bool sendsTimeSignature = true;
};

// A simulated host transport that advances with the rendered samples.
class HostTransport : public juce::AudioPlayHead
{
public:
    HostTransport (const TransportSettings& settings, double sampleRate);

    juce::Optional<PositionInfo> getPosition() const override;

    void advance (int numSamples);

private:
    TransportSettings settings;
    double sampleRate;
    double currentPpq;
    juce::int64 samplePosition = 0;
};
} // namespace orvane::host
