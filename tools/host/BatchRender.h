#pragma once

#include "ProgressMode.h"
#include "RenderJob.h"
#include "RunOutputs.h"

#include <optional>

namespace orvane::host
{
// Several input files rendered with the same plug-in settings, each by its own
// instance of the plug-in on its own thread, at most one thread per core.
struct BatchRequest
{
    juce::File bundle;
    juce::MemoryBlock pluginState;   // the plug-in's own state bytes every instance starts from
    juce::Array<juce::File> inputs;
    juce::File outputDirectory;      // outputs keep the inputs' file names
    std::optional<double> givenRate; // --rate, which every input must have
    RenderSettings settings;
    bool compensateLatency = false;
    int bitsPerSample = 32;
    ProgressMode progress = ProgressMode::automatic;
};

// Where a batch writes the render of an input.
juce::File batchOutputFile (const juce::File& outputDirectory, const juce::File& input);

// Renders every input into the run's outputs; throws HostFailure before rendering anything
// when an input is unreadable, not at the given rate, or two outputs collide, and after trying
// every file when some did not fit, naming them (the run then leaves none). Prints one
// summary line per file once the outputs are in place.
void renderBatch (const BatchRequest& request, RunOutputs& outputs);
} // namespace orvane::host
