/*
 * Keeps one queue per side exactly as long as the latency, so runs of varying length join without
 * a gap: what one call holds back, a later one emits first. prepare has to run before process.
 */
#include "DryDelay.h"

#include <algorithm>

namespace orvane
{
void DryDelay::prepare (int latencySamples)
{
    for (auto& channel : channels)
        channel.held.resize ((size_t) std::max (0, latencySamples));

    // resize keeps the old samples when the size is unchanged, so they are zeroed here.
    clear();
}

void DryDelay::clear() noexcept
{
    for (auto& channel : channels)
        std::fill (channel.held.begin(), channel.held.end(), 0.0f);
}

void DryDelay::process (const float* inLeft, const float* inRight, float* outLeft, float* outRight,
                        int numSamples) noexcept
{
    channels[0].delay (inLeft, outLeft, numSamples);
    channels[1].delay (inRight, outRight, numSamples);
}

// Whole runs are copied: the held samples, then the run without its last latency samples,
// which are held in turn.
void DryDelay::Channel::delay (const float* in, float* out, int numSamples) noexcept
{
    const int latency = (int) held.size();

    if (numSamples <= 0)
        return;

    if (numSamples >= latency)
    {
        std::copy (held.begin(), held.end(), out);
        std::copy (in, in + numSamples - latency, out + latency);
        std::copy (in + numSamples - latency, in + numSamples, held.begin());
        return;
    }

    std::copy (held.begin(), held.begin() + numSamples, out);
    // With 5 held and 2 new, the last 3 move to the front; the overlap is allowed because the
    // destination starts before the source.
    std::copy (held.begin() + numSamples, held.end(), held.begin());
    std::copy (in, in + numSamples, held.end() - numSamples);
}
} // namespace orvane
