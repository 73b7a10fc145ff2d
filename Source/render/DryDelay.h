#pragma once

#include <vector>

namespace orvane
{
// Delays the dry input pair by the binaural latency, so that both parts of the mix
// stay aligned. Sized off the audio thread; cleared on every change of mode.
class DryDelay
{
public:
    // Holds latencySamples per channel (twice, to swap), reallocated only when the size changes.
    void prepare (int latencySamples);
    void clear() noexcept;

    // Replaces a run of pairs, in place, by the pairs that came latencySamples earlier.
    void process (float* left, float* right, int numSamples) noexcept;

private:
    struct Channel
    {
        std::vector<float> held, spare; // the last latency inputs, oldest first

        void delay (float* samples, int numSamples) noexcept;
    };

    Channel channels[2];
};
} // namespace orvane
