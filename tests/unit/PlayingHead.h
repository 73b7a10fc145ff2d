#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace orvane::test
{
// A host playing at 120 bpm, at the beat its caller advances between blocks.
struct PlayingHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setPpqPosition (ppq);
        info.setBpm (120.0);
        info.setIsPlaying (true);
        return info;
    }

    double ppq = 0.0;
};
} // namespace orvane::test
