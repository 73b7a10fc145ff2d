#include "presets/FactoryMotions.h"
#include "shell/PluginProcessor.h"
#include "ui/MotionCanvas.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace
{
// A long take: 1000 points winding around the listener at changing heights.
std::shared_ptr<const orvane::MotionPath> longTake()
{
    orvane::MotionPath path;
    for (int i = 0; i < 1000; ++i)
    {
        const float a = 0.0377f * (float) i, r = 0.35f + 0.5f * std::abs (std::sin (0.011f * (float) i));
        path.points.push_back ({ r * std::sin (a), -r * std::cos (a), std::sin (0.02f * (float) i), i / 50.0 });
    }
    path.rebuildGeometry();
    return std::make_shared<const orvane::MotionPath> (path);
}

// One paint of the motion canvas, the work it does about 60 times a second: a rounded
// 129-point factory shape, or a 1000-point take; at the editor's size and at 140 %.
void paintCanvas (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const int width = (int) state.range (0), height = (int) state.range (1);

    orvane::OrvaneAudioProcessor processor;
    processor.publishPath (state.range (2) == 1000 ? longTake()
                                                   : std::make_shared<const orvane::MotionPath> (
                                                         *orvane::makeFactoryMotion (6, 0.0)));
    processor.getParameterState().getParameter ("smoothOn")->setValueNotifyingHost (1.0f);

    orvane::MotionCanvas canvas (processor);
    canvas.setSize (width, height);
    juce::Image image (juce::Image::ARGB, width, height, true);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        canvas.paint (g);
    }
}

// The timers of an idle open window (the editor's and the canvas's), one round of them.
void idleWindowTimers (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    orvane::OrvaneAudioProcessor processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());

    for (auto _ : state)
    {
        state.PauseTiming();
        std::this_thread::sleep_for (std::chrono::milliseconds (110)); // every timer is due
        state.ResumeTiming();
        juce::Timer::callPendingTimersSynchronously();
    }
}
} // namespace

BENCHMARK (paintCanvas)
    ->Args ({ 986, 543, 129 })
    ->Args ({ 1380, 760, 129 })
    ->Args ({ 1380, 760, 1000 })
    ->Unit (benchmark::kMillisecond);
BENCHMARK (idleWindowTimers)->Iterations (20)->Unit (benchmark::kMicrosecond);
