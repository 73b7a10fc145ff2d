/*
 * Produces the three kinds of plot as PNG files. Each command loads its data, draws an image from
 * it and hands that to write, which registers the file with the run's outputs. Failures at any of
 * these steps are thrown as HostFailure with a message for the user, so nothing is drawn from data
 * that did not load.
 */
#include "PlotCommands.h"

#include "HostFailure.h"
#include "IldPlot.h"
#include "LevelPlot.h"
#include "PathPlot.h"
#include "PlotStyle.h"
#include "SignalSource.h"

#include <iostream>

namespace orvane::host
{
namespace
{
void write (const juce::Image& image, const juce::File& png, RunOutputs& outputs)
{
    const auto line = "plot " + juce::String (image.getWidth()) + "x" + juce::String (image.getHeight()) + " -> "
                    + png.getFullPathName();
    // The PNG writer holds only a reference to the image, and the callers pass temporaries, so it
    // must not be used after this function returns. The message is captured by value and has no
    // such limit.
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

void plotIldTable (const juce::File& csv, const juce::File& png, RunOutputs& outputs)
{
    if (! csv.existsAsFile())
        throw HostFailure { "no ILD table at " + csv.getFullPathName() };

    juce::String error;
    IldTable table;
    if (! IldTable::fromCsv (csv.loadFileAsString(), table, error))
        throw HostFailure { csv.getFileName() + ": " + error };

    write (drawIldPlot (table, "ILD against azimuth, " + table.setName), png, outputs);
}
} // namespace orvane::host
