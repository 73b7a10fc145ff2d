#include "PlayingHead.h"
#include "RealTimeCounter.h"
#include "shell/PluginProcessor.h"
#include "support/SetRawParameter.h"
#include "support/TestNoise.h"

#include <benchmark/benchmark.h>

namespace
{
// A full processBlock with the source moving on a circle in the horizontal plane once a
// second, as fast as the renderer's benchmark moves it and with one interpolation per
// direction as there, or standing still on it: position, stereo or binaural rendering and
// the mix, at 48 kHz in blocks of 512.
void processBlock (benchmark::State& state, bool binaural, bool moving)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    constexpr double rate = 48000.0;
    constexpr int blockSize = 512;

    orvane::OrvaneAudioProcessor processor;
    orvane::test::PlayingHead transport;
    processor.setPlayHead (&transport);

    auto* binauralParam = processor.getParameterState().getParameter ("binauralHQ");
    binauralParam->setValueNotifyingHost (binaural ? 1.0f : 0.0f);
    orvane::test::setRaw (processor, "length", 1.0f); // two beats per cycle: 1 s at 120 bpm

    orvane::MotionPath circle;
    for (int i = 0; i <= 32; ++i)
    {
        const float a = moving ? juce::MathConstants<float>::twoPi * (float) i / 32.0f : 0.6f;
        circle.points.push_back ({ -std::sin (a), -std::cos (a), 0.0f, (double) i });
    }
    circle.rebuildGeometry();
    processor.publishPath (std::make_shared<const orvane::MotionPath> (circle));
    processor.prepareToPlay (rate, blockSize);

    juce::AudioBuffer<float> noise (2, blockSize), buffer (2, blockSize);
    juce::MidiBuffer midi;
    orvane::test::TestNoise random (1);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < blockSize; ++i)
            noise.setSample (ch, i, 0.5f * random.next());

    for (auto _ : state)
    {
        buffer.makeCopyOf (noise, true);
        processor.processBlock (buffer, midi);
        transport.ppq += blockSize * 120.0 / 60.0 / rate;
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    orvane::bench::countRealTime (state, blockSize, rate);
}
void processBlockMoving (benchmark::State& state, bool binaural) { processBlock (state, binaural, true); }
void processBlockStill (benchmark::State& state, bool binaural) { processBlock (state, binaural, false); }
} // namespace

BENCHMARK_CAPTURE (processBlockMoving, stereo, false)->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (processBlockMoving, binaural, true)->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (processBlockStill, binaural, true)->Unit (benchmark::kMicrosecond);
