/*
 * Simulates a host's play position: advance moves it by each rendered block, and getPosition
 * reports it with whichever parts the settings let through.
 */
#include "HostTransport.h"

namespace orvane::host
{
HostTransport::HostTransport (const TransportSettings& s, double rate)
    : settings (s), sampleRate (rate), currentPpq (s.startPpq)
{
}

juce::Optional<juce::AudioPlayHead::PositionInfo> HostTransport::getPosition() const
{
    if (! settings.sendsPosition)
        return {};

    PositionInfo info;
    info.setIsPlaying (settings.playing);
    info.setPpqPosition (currentPpq);
    info.setTimeInSamples (samplePosition);
    info.setTimeInSeconds ((double) samplePosition / sampleRate);

    if (settings.sendsTempo)
        info.setBpm (settings.bpm);

    if (settings.sendsTimeSignature)
        info.setTimeSignature (TimeSignature { settings.numerator, settings.denominator });

    return info;
}

void HostTransport::advance (int numSamples)
{
    if (! settings.playing)
        return;

    samplePosition += numSamples;
    // Samples become quarter notes: at 120 bpm and 48000 Hz, 24000 samples add 24000 * 120 / (60 *
    // 48000) = 1.
    currentPpq += numSamples * settings.bpm / (60.0 * sampleRate);
}
} // namespace orvane::host
