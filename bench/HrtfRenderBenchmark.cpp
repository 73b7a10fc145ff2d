#include "RealTimeCounter.h"
#include "ReferenceBinauralRenderer.h"
#include "hrtf/Direction.h"
#include "hrtf/BinauralRenderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <type_traits>
#include <vector>

using namespace orvane;

namespace
{
// A 48 kHz, 320-tap profile of decaying noise: the renderer's cost does not depend on the
// values, only on the length at the host rate.
juce::MemoryBlock noiseProfile()
{
    juce::Random random (42);
    std::vector<float> body (RuntimeProfileFormat::bodyValueCount (RuntimeProfileFormat::writtenTapCount));

    for (size_t i = 0; i < body.size(); ++i)
    {
        const auto tap = (float) (i % RuntimeProfileFormat::writtenTapCount);
        body[i] = (2.0f * random.nextFloat() - 1.0f) * std::exp (-tap / 60.0f);
    }

    return encodeRuntimeProfile (body);
}

// One second of a source at 20 degrees elevation with its input, either circling the head
// once per second or standing still: computed once, so that only the renderer is timed.
struct Source
{
    Source (double rate, bool moving)
    {
        const auto n = (size_t) rate;

        for (size_t i = 0; i < n; ++i)
        {
            const double turn = moving ? 2.0 * juce::MathConstants<double>::pi * (double) i / rate : 0.6;
            const auto d = directionFromPosition ((float) -std::sin (turn), (float) -std::cos (turn), 0.364f);
            azimuths.push_back (d.azimuth);
            elevations.push_back (d.elevation);
            mono.push_back (std::sin (0.0572f * (float) i));
        }
    }

    std::vector<float> azimuths, elevations, mono;
};

// Blocks of 512 samples, rendered 64 at a time as the render stage does: a moving source
// keeps the filters gliding between directions all the time, a still one never.
template <typename Renderer>
void renderSource (benchmark::State& state, bool moving, ResponseForm form = ResponseForm::grid)
{
    const auto rate = (double) state.range (0);
    constexpr int blockSize = 512, chunk = 64;

    const auto bytes = noiseProfile();
    std::array<EmbeddedHrtfProfile, embeddedHrtfProfileCount> embedded;
    embedded.fill ({ bytes.getData(), bytes.getSize() });

    HrtfSetStore sets;

    if (! sets.prepare (rate, embedded, HrtfProfile::sadieKu100))
    {
        state.SkipWithError ("preparation failed");
        return;
    }

    sets.setResponseForm (form, HrtfProfile::sadieKu100);
    Renderer renderer (sets);
    renderer.prepare (rate, HrtfProfile::sadieKu100);

    const Source source (rate, moving);
    const auto length = source.mono.size() - source.mono.size() % blockSize;
    renderer.reset (HrtfProfile::sadieKu100, source.azimuths[0], source.elevations[0]);

    std::vector<float> left (chunk), right (chunk);
    size_t position = 0;

    for (auto _ : state)
    {
        for (int start = 0; start < blockSize; start += chunk)
        {
            const auto i = position + (size_t) start;
            renderer.renderBlock (0, &source.azimuths[i], &source.elevations[i], &source.mono[i], left.data(),
                                right.data(), chunk);
            benchmark::DoNotOptimize (left.data());
            benchmark::DoNotOptimize (right.data());
        }

        position = (position + blockSize) % length;
    }

    orvane::bench::countRealTime (state, blockSize, rate);
    state.counters["taps"] = sets.getTapCount();

    if constexpr (std::is_same_v<Renderer, BinauralRenderer>)
        state.SetLabel (renderer.getSimdTargetName());
}

template <typename Renderer>
void renderMovingSource (benchmark::State& state)
{
    renderSource<Renderer> (state, true);
}

template <typename Renderer>
void renderStillSource (benchmark::State& state)
{
    renderSource<Renderer> (state, false);
}

// The aligned form places the interpolated shapes at their delays at every direction check.
void renderMovingSourceAligned (benchmark::State& state)
{
    renderSource<BinauralRenderer> (state, true, ResponseForm::aligned);
}

void rates (benchmark::internal::Benchmark* b)
{
    for (const int rate : { 44100, 48000, 96000, 192000, 384000 })
        b->Arg (rate);

    b->Unit (benchmark::kMicrosecond);
}
} // namespace

BENCHMARK_TEMPLATE (renderMovingSource, BinauralRenderer)->Apply (rates);
BENCHMARK_TEMPLATE (renderMovingSource, test::ReferenceBinauralRenderer)->Apply (rates);
BENCHMARK_TEMPLATE (renderStillSource, BinauralRenderer)->Apply (rates);
BENCHMARK (renderMovingSourceAligned)->Apply (rates);
