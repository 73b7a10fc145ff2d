#pragma once

#include <vector>

namespace orvane
{
// Delays the dry input pair by the binaural latency, so that both parts of the mix
// stay aligned. Sized off the audio thread; cleared on every change of mode.
class DryDelay
{
public:
    // Two channels of max(1, latency) + 1 samples, reallocated only when the size changes.
    void prepare (int latencySamples);
    void clear() noexcept;

    // Writes the pair and returns the pair written latencySamples earlier.
    void process (float& left, float& right) noexcept;

    // The same for a run of pairs, in place.
    void process (float* left, float* right, int numSamples) noexcept;

private:
    std::vector<float> buffer[2];
    int latency = 0;
    int writePos = 0;
};
} // namespace orvane
