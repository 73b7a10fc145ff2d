#pragma once

#include "HostedPlugin.h"
#include "RunOutputs.h"

namespace orvane::host
{
// `plot BUNDLE`: the hosted plug-in's current path and playback settings as a PNG;
// source names where they came from in the title.
void plotPath (HostedPlugin& plugin, const juce::String& source, const juce::File& png, RunOutputs& outputs);

// `plot --render FILE.wav`: the file's left and right level over time as a PNG.
void plotRender (const juce::File& wav, const juce::File& png, RunOutputs& outputs);

// `plot --ild-table FILE.csv`: a measured table's ILD against azimuth at ear level, the
// measurement beside the render of each form (scripts/measure-hrtf-interpolation.py).
void plotIldTable (const juce::File& csv, const juce::File& png, RunOutputs& outputs);
} // namespace orvane::host
