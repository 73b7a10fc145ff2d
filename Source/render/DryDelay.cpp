#include "DryDelay.h"

#include <algorithm>

namespace orvane
{
void DryDelay::prepare (int latencySamples)
{
    const auto size = (size_t) std::max (0, latencySamples);

    for (auto& channel : channels)
    {
        channel.held.resize (size);
        channel.spare.resize (size);
    }

    clear();
}

void DryDelay::clear() noexcept
{
    for (auto& channel : channels)
        std::fill (channel.held.begin(), channel.held.end(), 0.0f);
}

void DryDelay::process (float* left, float* right, int numSamples) noexcept
{
    channels[0].delay (left, numSamples);
    channels[1].delay (right, numSamples);
}

// Whole runs are copied: the run moves later by the latency and the held samples fill its start.
void DryDelay::Channel::delay (float* samples, int numSamples) noexcept
{
    const int latency = (int) held.size();

    if (latency == 0 || numSamples <= 0)
        return;

    if (numSamples >= latency)
    {
        std::copy (samples + numSamples - latency, samples + numSamples, spare.begin());
        std::copy_backward (samples, samples + numSamples - latency, samples + numSamples);
        std::copy (held.begin(), held.end(), samples);
        held.swap (spare);
        return;
    }

    std::copy (samples, samples + numSamples, spare.begin());
    std::copy (held.begin(), held.begin() + numSamples, samples);
    std::copy (held.begin() + numSamples, held.end(), held.begin());
    std::copy (spare.begin(), spare.begin() + numSamples, held.end() - numSamples);
}
} // namespace orvane
