#include "hrtf/HrtfEngine.h"
#include "hrtf/OrvaneHrtfData.h"
#include "shell/PluginProcessor.h"

#include <benchmark/benchmark.h>

#include <memory>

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

// How a host prepares again: live, offline, or both in turn (playing, an export, playing).
enum PreparationMode
{
    live,
    offline,
    inTurn
};

// A host that prepares again at the rate it already runs at (a restart of its engine, an
// export), with the aligned form off or on: every set it needs is already built.
void repeatedPrepareToPlay (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const auto rate = (double) state.range (0);
    const auto mode = (PreparationMode) state.range (2);
    orvane::OrvaneAudioProcessor processor;
    processor.setAlignedInterpolation (state.range (1) != 0);
    processor.setNonRealtime (mode == offline);
    processor.prepareToPlay (rate, 512);
    orvane::SharedPreparedSets::ofProcess().waitForBackground();

    for (auto _ : state)
    {
        if (mode == inTurn)
            processor.setNonRealtime (! processor.isNonRealtime());

        processor.prepareToPlay (rate, 512);
        benchmark::DoNotOptimize (processor.getLatencySamples());
    }
}

// The first instance at a rate with the aligned form on: what prepareToPlay takes before it
// returns, live or offline. What the background builds afterwards is not counted.
void firstAlignedPrepareToPlay (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const auto rate = (double) state.range (0);

    for (auto _ : state)
    {
        state.PauseTiming();
        auto processor = std::make_unique<orvane::OrvaneAudioProcessor>();
        processor->setAlignedInterpolation (true);
        processor->setNonRealtime (state.range (1) != 0);
        state.ResumeTiming();

        processor->prepareToPlay (rate, 512);

        state.PauseTiming();
        processor.reset();
        // The next instance finds nothing built at the rate.
        orvane::SharedPreparedSets::ofProcess().waitForBackground();
        state.ResumeTiming();
    }
}
} // namespace

BENCHMARK (prepareFactorySets)->Arg (48000)->Arg (192000)->Unit (benchmark::kMillisecond);
BENCHMARK (prepareSelectedSet)->Arg (48000)->Arg (192000)->Unit (benchmark::kMillisecond);
BENCHMARK (prepareAlignedForm)->Arg (48000)->Arg (192000)->Unit (benchmark::kMillisecond);
BENCHMARK (repeatedPrepareToPlay)
    ->ArgNames ({ "rate", "aligned", "mode" })
    ->ArgsProduct ({ { 48000, 96000, 192000 }, { 0, 1 }, { live, offline, inTurn } })
    ->Unit (benchmark::kMillisecond);
BENCHMARK (firstAlignedPrepareToPlay)
    ->ArgNames ({ "rate", "offline" })
    ->ArgsProduct ({ { 48000, 96000, 192000 }, { 0, 1 } })
    ->Unit (benchmark::kMillisecond);
