#pragma once

#include "RenderJob.h"
#include "RenderSummary.h"

namespace orvanehost
{
// One file's render: prepared on the message thread, run on any thread, measured.
class RenderTask
{
public:
    // With compensateLatency the plug-in's reported latency is rendered past the end of
    // the input and dropped from the start, as a DAW aligns a track.
    RenderTask (HostedPlugin& plugin, juce::AudioBuffer<float> input, const RenderSettings& settings,
                bool compensateLatency);

    // Message thread: sets the layout, prepares the plug-in and reads its latency and
    // whether it has a path to play.
    bool prepare (juce::String& error);

    // Any thread; progress (0..1) is reported now and then.
    void run (const std::function<void (double)>& progress = {});

    double inputSeconds() const { return (double) input.getNumSamples() / settings.sampleRate; }
    const juce::AudioBuffer<float>& getOutput() const { return output; }
    const RenderSummary& getSummary() const { return summary; }

private:
    HostedPlugin& plugin;
    juce::AudioBuffer<float> input, output;
    RenderSettings settings;
    bool compensateLatency;
    int latency = 0;
    bool hasPath = false;
    RenderJob job;
    RenderSummary summary;
};
} // namespace orvanehost
