/*
 * Runs a hosted plug-in over audio in blocks while a simulated transport moves along with it.
 * prepare must succeed first: it sets the channel layout, attaches the play head and sizes the
 * shared block buffer. renderBlock then does the actual work for both processBlock and renderAll,
 * which copy its result out before the next block overwrites it. Blocks must be rendered in order,
 * since the plug-in and the transport both carry state forward.
 */
#include "RenderJob.h"

#include <algorithm>

namespace orvane::host
{
RenderJob::RenderJob (HostedPlugin& p, const RenderSettings& s)
    : plugin (p), settings (s), hostTransport (s.transport, s.sampleRate)
{
}

RenderJob::~RenderJob()
{
    if (prepared)
        plugin.instance().releaseResources();

    // The play head is a member of this job, so the plug-in, which outlives it, must not keep the
    // pointer.
    plugin.instance().setPlayHead (nullptr);
}

bool RenderJob::prepare (int numInputChannels, juce::String& error)
{
    if (! plugin.setInputChannels (numInputChannels))
    {
        error = "the plug-in refuses " + juce::String (numInputChannels) + " input channel(s)";
        return false;
    }

    inputChannels = numInputChannels;
    auto& instance = plugin.instance();
    instance.setPlayHead (&hostTransport);
    instance.setRateAndBufferSizeDetails (settings.sampleRate, settings.blockSize);
    instance.setNonRealtime (true);
    // Taken before prepareToPlay so that the wait below can notice a change.
    const int latencyBefore = instance.getLatencySamples();
    instance.prepareToPlay (settings.sampleRate, settings.blockSize);
    blockBuffer.setSize (2, settings.blockSize);

    // The plug-in reports its latency through the message thread: wait until it changes,
    // for at most 20 ms (an unchanged latency takes the whole wait).
    for (int waited = 0; waited < 20 && instance.getLatencySamples() == latencyBefore; ++waited)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    prepared = true;
    return true;
}

const juce::AudioBuffer<float>& RenderJob::renderBlock (const juce::AudioBuffer<float>& input, int startSample,
                                                         int numSamples)
{
    jassert (numSamples <= settings.blockSize);
    // The last argument avoids reallocating, so a short final block reuses the memory set up in
    // prepare.
    blockBuffer.setSize (2, numSamples, false, false, true);
    blockBuffer.clear();

    // The source channel is capped at the input's last one, so a mono buffer feeds both channels
    // of a stereo layout.
    for (int ch = 0; ch < inputChannels; ++ch)
        blockBuffer.copyFrom (ch, 0, input, std::min (ch, input.getNumChannels() - 1), startSample, numSamples);

    midi.clear();
    plugin.instance().processBlock (blockBuffer, midi);
    // Advancing after processBlock means the plug-in sees the position of the block's first
    // sample.
    hostTransport.advance (numSamples);
    return blockBuffer;
}

void RenderJob::processBlock (const juce::AudioBuffer<float>& input, int startSample, int numSamples,
                              juce::AudioBuffer<float>& output)
{
    renderBlock (input, startSample, numSamples);

    for (int ch = 0; ch < 2; ++ch)
        output.copyFrom (ch, startSample, blockBuffer, ch, 0, numSamples);
}

juce::AudioBuffer<float> RenderJob::renderAll (const juce::AudioBuffer<float>& input,
                                               const std::function<void (double)>& progress, int dropped)
{
    const int total = input.getNumSamples();
    // Keeps the output length from going negative when more samples are dropped than exist.
    dropped = std::clamp (dropped, 0, total);
    juce::AudioBuffer<float> output (2, total - dropped); // every sample is written below
    const int reportEvery = std::max (1, (int) settings.sampleRate);
    int nextReport = 0;

    for (int start = 0; start < total; start += settings.blockSize)
    {
        const int n = std::min (settings.blockSize, total - start);
        renderBlock (input, start, n);

        // With 700 dropped and blocks of 512, the first block is skipped whole; the second skips
        // 188 and writes 324 samples at output 0; the third starts at output 324.
        if (const int skip = std::max (0, dropped - start); skip < n)
            for (int ch = 0; ch < 2; ++ch)
                output.copyFrom (ch, start + skip - dropped, blockBuffer, ch, skip, n - skip);

        if (progress && start >= nextReport)
        {
            progress ((double) start / total);
            nextReport += reportEvery;
        }
    }

    if (progress)
        progress (1.0);

    return output;
}
} // namespace orvane::host
