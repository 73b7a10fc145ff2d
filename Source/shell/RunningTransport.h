#pragma once

#include "motion/BlockTransport.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace orvane
{
// How the host tells the plug-in about its transport.
enum class TransportSource
{
    everyBlock, // VST3 hosts
    onChanges,  // LV2 hosts
    ownClock    // the Standalone app: JUCE's player counts samples but has no transport, so the
                // plug-in rolls its own at 120 bpm in 4/4 from its first block
};

TransportSource transportSourceFor (juce::AudioProcessor::WrapperType wrapper) noexcept;

// The transport as an LV2 host reports it. LV2 hosts may report it only when it starts,
// stops, jumps or changes tempo, and expect a plug-in to run on in between; some (Ardour)
// give the position in samples but no beat, which JUCE then leaves out. Here the beat
// runs on from the last known one while the transport plays on without a jump, and is
// derived from the sample position and tempo after a jump. For hosts that report every
// block (VST3) it is the block's own reading; with its own clock it runs on from beat 0.
class RunningTransport
{
public:
    explicit RunningTransport (TransportSource source) noexcept;

    // The transport at the first sample of this block; once per block, audio thread.
    BlockTransport read (juce::AudioPlayHead* playHead, double previousPpq, double sampleRate, int numSamples) noexcept;

private:
    double ppqWithoutBeat (const juce::AudioPlayHead::PositionInfo& position, const BlockTransport& reading,
                           double sampleRate) const noexcept;

    bool runsOn, ownClock;
    bool hasHistory = false;
    BlockTransport next;           // the last block run on to the start of the next one
    juce::int64 nextSample = 0;    // the sample position the next block starts at if nothing jumps
};
} // namespace orvane
