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

void DryDelay::process (float* left, float* right, int numSamples) noexcept
{
    const int n = (int) buffer[0].size();

    if (n == 0)
        return;

    float* bufferLeft = buffer[0].data();
    float* bufferRight = buffer[1].data();

    // In runs over which neither position wraps around.
    for (int i = 0; i < numSamples;)
    {
        // latency < n: one turn back at most.
        const int readPos = writePos >= latency ? writePos - latency : writePos - latency + n;
        const int count = std::min (numSamples - i, n - std::max (writePos, readPos));

        for (int k = 0; k < count; ++k)
        {
            bufferLeft[writePos + k] = left[i + k];
            bufferRight[writePos + k] = right[i + k];
            left[i + k] = bufferLeft[readPos + k];
            right[i + k] = bufferRight[readPos + k];
        }

        i += count;
        writePos = writePos + count == n ? 0 : writePos + count;
    }
}
} // namespace orvane
