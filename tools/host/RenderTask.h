#pragma once

#include "RenderInput.h"
#include "RenderJob.h"
#include "RenderSummary.h"

namespace orvane::host
{
// One file's render: prepared on the message thread, then streamed on any thread from its
// input through the plug-in into a WAV file, measured on the way. Its memory does not
// grow with the length of the input.
class RenderTask
{
public:
    // With compensateLatency the plug-in's reported latency is rendered past the end of
    // the input and dropped from the start, as a DAW aligns a track.
    RenderTask (HostedPlugin& plugin, std::unique_ptr<RenderInput> input, const RenderSettings& settings,
                bool compensateLatency);

    // Message thread: sets the layout, prepares the plug-in and reads its latency and
    // whether it has a path to play.
    bool prepare (juce::String& error);

    // Any thread: renders the whole input into a stereo WAV file of bitsPerSample (32:
    // float, 24 or 16: integer) written to the stream; false when the stream refused
    // something, which ends the render there. Progress (0..1) is reported now and then.
    bool run (std::unique_ptr<juce::OutputStream> stream, int bitsPerSample,
              const std::function<void (double)>& progress = {});

    double inputSeconds() const { return (double) input->getLengthInSamples() / settings.sampleRate; }
    const RenderSummary& getSummary() const { return summary; }

private:
    bool stream (juce::AudioFormatWriter& writer, const std::function<void (double)>& progress);

    HostedPlugin& plugin;
    std::unique_ptr<RenderInput> input;
    RenderSettings settings;
    bool compensateLatency;
    int latency = 0;
    bool hasPath = false;
    RenderJob job;
    RenderSummary summary;
};
} // namespace orvane::host
