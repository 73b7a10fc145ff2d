/*
 * Turns the host's optional position fields into a complete BlockTransport, overwriting a default
 * only where the host supplies a value.
 */
#include "TransportReader.h"

namespace orvane
{
BlockTransport readBlockTransport (juce::AudioPlayHead* playHead, double previousPpq)
{
    BlockTransport t;
    t.ppq = previousPpq;

    if (playHead == nullptr)
        return t;

    const auto position = playHead->getPosition();

    if (! position.hasValue())
        return t;

    if (const auto ppq = position->getPpqPosition())
        t.ppq = *ppq;

    if (const auto bpm = position->getBpm())
        t.bpm = std::max (*bpm, 1.0);

    // Beats are quarter notes: 6/8 gives 6 * 4 / 8 = 3. A denominator below 2 counts as 1, which
    // also avoids dividing by zero.
    if (const auto sig = position->getTimeSignature())
        t.beatsPerBar = sig->numerator * 4.0 / (sig->denominator < 2 ? 1.0 : (double) sig->denominator);

    t.playing = position->getIsPlaying();
    return t;
}
} // namespace orvane
