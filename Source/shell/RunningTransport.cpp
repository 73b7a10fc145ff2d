/*
 * Gives each block its transport, either straight from the play head or by running the previous
 * block on. In the second case every read() leaves behind a prediction of where the next block
 * starts, and the next call either uses it or checks the host's sample position against it. Calls
 * therefore have to come once per block, in order, with the real block length.
 */
#include "RunningTransport.h"

#include "TransportReader.h"

namespace orvane
{
TransportSource transportSourceFor (juce::AudioProcessor::WrapperType wrapper) noexcept
{
    if (wrapper == juce::AudioProcessor::wrapperType_LV2)
        return TransportSource::onChanges;
    if (wrapper == juce::AudioProcessor::wrapperType_Standalone)
        return TransportSource::ownClock;
    return TransportSource::everyBlock;
}

RunningTransport::RunningTransport (TransportSource source) noexcept
    : runsOn (source != TransportSource::everyBlock),
      ownClock (source == TransportSource::ownClock),
      hasHistory (ownClock)
{
    next.playing = ownClock;
}

BlockTransport RunningTransport::read (juce::AudioPlayHead* playHead, double previousPpq, double sampleRate,
                                       int numSamples) noexcept
{
    if (! runsOn)
        return readBlockTransport (playHead, previousPpq);

    const auto position = playHead != nullptr && ! ownClock ? playHead->getPosition() : juce::nullopt;
    // Without a fresh position the prediction stands in. The own clock has history from
    // construction, so it takes this branch from its first block.
    BlockTransport t = hasHistory && ! position.hasValue() ? next : readBlockTransport (playHead, previousPpq);
    juce::int64 sample = nextSample;

    if (position.hasValue())
    {
        if (! position->getPpqPosition().hasValue())
            t.ppq = ppqWithoutBeat (*position, t, sampleRate);
        sample = position->getTimeInSamples().orFallback (nextSample);
    }

    hasHistory = true;
    next = t;
    nextSample = sample;

    if (t.playing)
    {
        // At 48 kHz and 120 bpm, 480 samples advance the beat by 480 * 120 / (60 * 48000) = 0.02.
        next.ppq += numSamples * t.bpm / (60.0 * std::max (sampleRate, 1.0));
        nextSample += numSamples;
    }

    return t;
}

double RunningTransport::ppqWithoutBeat (const juce::AudioPlayHead::PositionInfo& position,
                                         const BlockTransport& reading, double sampleRate) const noexcept
{
    const auto samples = position.getTimeInSamples();

    if (! samples.hasValue())
        return hasHistory ? next.ppq : reading.ppq;

    // Landing on the predicted sample means no jump, so the accumulated beat stays right even
    // after tempo changes, which the formula below would ignore.
    if (hasHistory && *samples == nextSample)
        return next.ppq;

    return (double) *samples * reading.bpm / (60.0 * std::max (sampleRate, 1.0));
}
} // namespace orvane
