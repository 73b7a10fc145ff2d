#pragma once

#include <benchmark/benchmark.h>

namespace orvane::bench
{
// Items are samples; xRealTime is how many times faster than real time one core renders.
inline void countRealTime (benchmark::State& state, int samplesPerIteration, double sampleRate)
{
    const auto samples = (double) state.iterations() * samplesPerIteration;
    state.SetItemsProcessed ((int64_t) samples);
    state.counters["xRealTime"] = benchmark::Counter (samples / sampleRate, benchmark::Counter::kIsRate);
}
} // namespace orvane::bench
