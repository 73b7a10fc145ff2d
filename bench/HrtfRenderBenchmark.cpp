#include "hrtf/Direction.h"
#include "hrtf/HrtfEngine.h"

#include <benchmark/benchmark.h>

#include <cmath>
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

// One block of a source circling the head once per second at 20 degrees elevation, the
// filters gliding between directions all the time.
void renderMovingSource (benchmark::State& state)
{
    const auto rate = (double) state.range (0);
    constexpr int blockSize = 512;

    const auto bytes = noiseProfile();
    std::array<EmbeddedHrtfProfile, embeddedHrtfProfileCount> embedded;
    embedded.fill ({ bytes.getData(), bytes.getSize() });

    HrtfEngine engine;

    if (! engine.prepare (rate, HrtfProfile::sadieKu100, embedded))
    {
        state.SkipWithError ("preparation failed");
        return;
    }

    engine.reset (HrtfProfile::sadieKu100, 0.0f, 20.0f);

    const double turnPerSample = 2.0 * juce::MathConstants<double>::pi / rate;
    double turn = 0.0;
    float phase = 0.0f;

    for (auto _ : state)
    {
        for (int n = 0; n < blockSize; ++n)
        {
            const auto d = directionFromPosition ((float) -std::sin (turn), (float) -std::cos (turn), 0.364f);
            const auto out = engine.renderSample (0, d.azimuth, d.elevation, std::sin (phase));
            benchmark::DoNotOptimize (out);
            turn += turnPerSample;
            phase += 0.0572f;
        }
    }

    const auto samples = (double) state.iterations() * blockSize;
    state.SetItemsProcessed ((int64_t) samples);
    // Share of one core used in real time: processing time over the audio's duration.
    state.counters["realTimeLoad"] = benchmark::Counter (samples / rate, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["taps"] = engine.getTapCount();
}
} // namespace

BENCHMARK (renderMovingSource)->Arg (48000)->Arg (96000)->Arg (192000)->Arg (384000)->Unit (benchmark::kMicrosecond);
