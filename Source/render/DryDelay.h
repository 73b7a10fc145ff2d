#pragma once

#include <vector>

namespace orvane
{
// Delays the dry input pair by the binaural latency, so that both parts of the mix
// stay aligned. Sized off the audio thread; cleared on every change of mode.
class DryDelay
{
public:
    // Holds latencySamples per channel, reallocated only when the size changes.
    void prepare (int latencySamples);
    void clear() noexcept;

    // out = the pairs that came latencySamples before in's, for a run of pairs; in and out
    // do not overlap, and both inputs may be one.
    void process (const float* inLeft, const float* inRight, float* outLeft, float* outRight, int numSamples) noexcept;

private:
    struct Channel
    {
        std::vector<float> held; // the last latency inputs, oldest first

        void delay (const float* in, float* out, int numSamples) noexcept;
    };

    Channel channels[2];
};
} // namespace orvane
