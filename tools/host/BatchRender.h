#pragma once

#include "ProgressMode.h"
#include "RenderJob.h"
#include "RunOutputs.h"

namespace orvane::host
{
// Several input files rendered with the same plug-in settings, each by its own
// instance of the plug-in on its own thread, at most one thread per core.
struct BatchRequest
{
    juce::File bundle;
    juce::MemoryBlock pluginState; // the plug-in's own state bytes every instance starts from
    juce::Array<juce::File> inputs;
    juce::File outputDirectory;    // outputs keep the inputs' file names
    double sampleRate = 0.0;       // 0: each file's own rate
    RenderSettings settings;
    bool compensateLatency = false;
    int bitsPerSample = 32;
    ProgressMode progress = ProgressMode::automatic;
};

// Renders every input into the run's outputs; throws HostFailure before rendering anything
// when an input is unreadable or an output would overwrite an input, and after trying
// every file when some did not fit, naming them (the run then leaves none). Prints one
// summary line per file once the outputs are in place.
void renderBatch (const BatchRequest& request, RunOutputs& outputs);
} // namespace orvane::host
