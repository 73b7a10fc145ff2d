#include "DryDelay.h"

#include <algorithm>

namespace orvane
{
void DryDelay::prepare (int latencySamples)
{
    latency = std::max (0, latencySamples);
    const size_t size = (size_t) std::max (1, latency) + 1;

    for (auto& channel : buffer)
        channel.resize (size);

    clear();
}

void DryDelay::clear() noexcept
{
    for (auto& channel : buffer)
        std::fill (channel.begin(), channel.end(), 0.0f);

    writePos = 0;
}

void DryDelay::process (float& left, float& right) noexcept
{
    const int n = (int) buffer[0].size();

    if (n == 0)
        return;

    buffer[0][(size_t) writePos] = left;
    buffer[1][(size_t) writePos] = right;

    int readPos = writePos - latency;
    while (readPos < 0)
        readPos += n;

    left = buffer[0][(size_t) readPos];
    right = buffer[1][(size_t) readPos];
    writePos = (writePos + 1) % n;
}
} // namespace orvane
