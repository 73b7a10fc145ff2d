#include "PlotCommands.h"

#include "HostFailure.h"
#include "LevelPlot.h"
#include "PathPlot.h"
#include "PlotStyle.h"
#include "SignalSource.h"

#include <iostream>

namespace orvanehost
{
namespace
{
void write (const juce::Image& image, const juce::File& png, RunOutputs& outputs)
{
    const auto line = "plot " + juce::String (image.getWidth()) + "x" + juce::String (image.getHeight()) + " -> "
                    + png.getFullPathName();
    if (const auto written = outputs.addFile (png, plotstyle::pngWriter (image), [line] { std::cout << line << "\n"; });
        written.failed())
        throw HostFailure { written.getErrorMessage() };
}
} // namespace

void plotPath (HostedPlugin& plugin, const juce::String& source, const juce::File& png, RunOutputs& outputs)
{
    juce::String error;
    PathTimeline timeline;
    if (! PathTimeline::fromPluginState (plugin.getPluginState(), timeline, error))
        throw HostFailure { error };

    const auto title = source.isEmpty() ? juce::String ("Motion path") : "Motion path of " + source;
    write (drawPathPlot (timeline, title), png, outputs);
}

void plotRender (const juce::File& wav, const juce::File& png, RunOutputs& outputs)
{
    juce::String error;
    juce::AudioBuffer<float> audio;
    double rate = 0.0;
    if (! readWavFile (wav, audio, rate, error))
        throw HostFailure { error };

    write (drawLevelPlot (audio, rate, "Levels of " + wav.getFileName()), png, outputs);
}
} // namespace orvanehost
