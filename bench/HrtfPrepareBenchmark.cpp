#include "hrtf/HrtfEngine.h"
#include "hrtf/OrvaneHrtfData.h"

#include <benchmark/benchmark.h>

namespace
{
// What prepareToPlay spends on the six factory sets: validation and Catmull-Rom resampling.
void prepareFactorySets (benchmark::State& state)
{
    const auto rate = (double) state.range (0);
    const auto embedded = OrvaneHrtfData::embeddedProfiles();

    for (auto _ : state)
    {
        orvane::HrtfEngine engine;
        if (! engine.prepare (rate, orvane::HrtfProfile::sadieKu100, embedded))
            state.SkipWithError ("preparation failed");
        benchmark::DoNotOptimize (engine.getTapCount());
    }
}
} // namespace

BENCHMARK (prepareFactorySets)->Arg (48000)->Arg (192000)->Unit (benchmark::kMillisecond);
