#include "presets/FactoryMotions.h"
#include "shell/PluginProcessor.h"
#include "ui/MotionCanvas.h"

#include <benchmark/benchmark.h>

namespace
{
// One paint of the motion canvas with a rounded 129-point factory shape, the work the
// canvas does about 60 times a second; at the editor's size and at 140 %.
void paintCanvas (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const int width = (int) state.range (0), height = (int) state.range (1);

    OrvaneAudioProcessor processor;
    processor.publishPath (std::make_shared<const orvane::MotionPath> (*orvane::makeFactoryMotion (6, 0.0)));
    processor.getParameterState().getParameter ("smoothOn")->setValueNotifyingHost (1.0f);

    MotionCanvas canvas (processor);
    canvas.setSize (width, height);
    juce::Image image (juce::Image::ARGB, width, height, true);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        canvas.paint (g);
    }
}
} // namespace

BENCHMARK (paintCanvas)->Args ({ 986, 543 })->Args ({ 1380, 760 })->Unit (benchmark::kMillisecond);
