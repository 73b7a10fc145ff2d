#include "hrtf/HrtfEngine.h"
#include "hrtf/OrvaneHrtfData.h"
#include "shell/PluginProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
// What a first prepareToPlay at a rate spends on the factory sets: validation and
// Catmull-Rom resampling into freshly allocated sets.
void prepareFactorySets (benchmark::State& state)
{
    const auto rate = (double) state.range (0);
    const auto embedded = orvane::OrvaneHrtfData::embeddedProfiles();

    for (auto _ : state)
    {
        orvane::HrtfEngine engine;
        if (! engine.prepare (rate, orvane::HrtfProfile::sadieKu100, embedded))
            state.SkipWithError ("preparation failed");
        benchmark::DoNotOptimize (engine.getTapCount());
    }
}

// What the first instance at a rate spends before its first block when playing live: the
// selected set, the others left to the background.
void prepareSelectedSet (benchmark::State& state)
{
    const auto rate = (double) state.range (0);
    const auto embedded = orvane::OrvaneHrtfData::embeddedProfiles();

    for (auto _ : state)
    {
        orvane::SharedPreparedSets process (orvane::SharedPreparedSets::Background::whenAsked);
        orvane::HrtfEngine engine (process);
        if (! engine.prepare (rate, orvane::HrtfProfile::sadieKu100, embedded,
                              orvane::HrtfSetStore::Readiness::selectedFirst))
            state.SkipWithError ("preparation failed");
        benchmark::DoNotOptimize (engine.getTapCount());
    }
}

// What turning on the aligned form adds for one set: its onsets and minimum-phase shapes,
// from the set already prepared at the rate.
void prepareAlignedForm (benchmark::State& state)
{
    const auto rate = (double) state.range (0);
    const auto embedded = orvane::OrvaneHrtfData::embeddedProfiles();
    orvane::SharedPreparedSets process (orvane::SharedPreparedSets::Background::whenAsked);
    const auto grid = process.find (embedded[1], rate);
    process.build (*grid);

    for (auto _ : state)
    {
        const auto aligned = process.alignedFormOf (grid);
        if (! process.build (*aligned))
            state.SkipWithError ("preparation failed");
        benchmark::DoNotOptimize (aligned->built());
    }
}

// A host that prepares again at the rate it already runs at (a restart of its engine).
void repeatedPrepareToPlay (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const auto rate = (double) state.range (0);
    orvane::OrvaneAudioProcessor processor;
    processor.prepareToPlay (rate, 512);

    for (auto _ : state)
    {
        processor.prepareToPlay (rate, 512);
        benchmark::DoNotOptimize (processor.getLatencySamples());
    }
}
} // namespace

BENCHMARK (prepareFactorySets)->Arg (48000)->Arg (192000)->Unit (benchmark::kMillisecond);
BENCHMARK (prepareSelectedSet)->Arg (48000)->Arg (192000)->Unit (benchmark::kMillisecond);
BENCHMARK (prepareAlignedForm)->Arg (48000)->Arg (192000)->Unit (benchmark::kMillisecond);
BENCHMARK (repeatedPrepareToPlay)->Arg (192000)->Unit (benchmark::kMillisecond);
