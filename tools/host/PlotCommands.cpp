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
void write (const juce::Image& image, const juce::File& png)
{
    if (! plotstyle::writePng (image, png))
        throw HostFailure { "cannot write " + png.getFullPathName() };
    std::cout << "plot " << image.getWidth() << "x" << image.getHeight() << " -> " << png.getFullPathName() << "\n";
}
} // namespace

void plotPath (HostedPlugin& plugin, const juce::String& source, const juce::File& png)
{
    juce::String error;
    PathTimeline timeline;
    if (! PathTimeline::fromPluginState (plugin.getPluginState(), timeline, error))
        throw HostFailure { error };

    const auto title = source.isEmpty() ? juce::String ("Motion path") : "Motion path of " + source;
    write (drawPathPlot (timeline, title), png);
}

void plotRender (const juce::File& wav, const juce::File& png)
{
    juce::String error;
    juce::AudioBuffer<float> audio;
    double rate = 0.0;
    if (! readWavFile (wav, audio, rate, error))
        throw HostFailure { error };

    write (drawLevelPlot (audio, rate, "Levels of " + wav.getFileName()), png);
}
} // namespace orvanehost
