#pragma once

#include "HostTransport.h"
#include "HostedPlugin.h"

namespace orvane::host
{
struct RenderSettings
{
    double sampleRate = 48000.0;
    int blockSize = 512;
    TransportSettings transport;
};

// Drives a hosted plug-in block by block against a simulated transport, as a DAW would.
class RenderJob
{
public:
    RenderJob (HostedPlugin& plugin, const RenderSettings& settings);
    ~RenderJob();

    // Sets the bus layout for the input channel count and prepares the plug-in.
    bool prepare (int inputChannels, juce::String& error);

    // Processes one block of at most blockSize samples and advances the transport.
    // The input has inputChannels channels; the output buffer receives two.
    void processBlock (const juce::AudioBuffer<float>& input, int startSample, int numSamples,
                       juce::AudioBuffer<float>& output);

    // Renders one block of at most blockSize samples and advances the transport; the two
    // output channels stay in the returned buffer until the next block.
    const juce::AudioBuffer<float>& renderBlock (const juce::AudioBuffer<float>& input, int startSample, int numSamples);

    // Renders the whole input, leaving out the first `dropped` output samples; progress
    // (0..1) is reported now and then.
    juce::AudioBuffer<float> renderAll (const juce::AudioBuffer<float>& input,
                                        const std::function<void (double)>& progress = {}, int dropped = 0);

private:
    HostedPlugin& plugin;
    RenderSettings settings;
    HostTransport hostTransport;
    juce::AudioBuffer<float> blockBuffer;
    juce::MidiBuffer midi;
    int inputChannels = 2;
    bool prepared = false;
};
} // namespace orvane::host
