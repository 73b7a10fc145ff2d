/*
 * Renders an input through the plug-in straight into a WAV stream, without holding the whole audio
 * in memory. prepare must come before run, as it readies the job and records the latency and
 * whether a path exists. stream then reads a chunk, renders it block by block, drops the leading
 * latency if asked, and passes what is kept to the meter and the writer. The summary is filled
 * only when the whole stream has been written.
 */
#include "RenderTask.h"

#include "PassThroughCheck.h"
#include "PathTimeline.h"

namespace orvane::host
{
namespace
{
// Files are read and written in chunks of whole blocks, some 16384 samples: few system
// calls even for tiny blocks, and the plug-in sees the same blocks as in one long buffer.
int chunkSamples (int blockSize)
{
    // Blocks of 512 give chunks of 16384 and blocks of 480 give 34 x 480 = 16320; a block above
    // 16384 is a chunk by itself.
    return blockSize * std::max (1, 16384 / blockSize);
}
} // namespace

RenderTask::RenderTask (HostedPlugin& p, std::unique_ptr<RenderInput> in, const RenderSettings& s, bool compensate)
    : plugin (p), input (std::move (in)), settings (s), compensateLatency (compensate), job (p, s)
{
}

bool RenderTask::prepare (juce::String& error)
{
    if (! job.prepare (input->getNumChannels(), error))
        return false;

    // Read after the job's prepare, which waits for the plug-in to report a changed latency.
    latency = plugin.instance().getLatencySamples();
    PathTimeline unused;
    juce::String noPath;
    // Only the result matters here: false means there is no playable path, which later becomes
    // noMotion.
    hasPath = PathTimeline::fromPluginState (plugin.getPluginState(), unused, noPath);
    return true;
}

bool RenderTask::run (std::unique_ptr<juce::OutputStream> out, int bitsPerSample, const std::function<void (double)>& progress)
{
    juce::WavAudioFormat wav;
    // The writer gets the raw pointer while out still owns the stream, so if creation fails the
    // stream is freed here.
    std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (out.get(), settings.sampleRate, 2, bitsPerSample, {}, 0));
    if (writer == nullptr)
        return false;

    out.release(); // now owned by the writer, which completes the header when it goes
    return stream (*writer, progress);
}

bool RenderTask::stream (juce::AudioFormatWriter& writer, const std::function<void (double)>& progress)
{
    const int blockSize = settings.blockSize;
    const int dropped = compensateLatency ? latency : 0;
    // The extra samples push the delayed tail out of the plug-in, fed by the silence readNext
    // gives past the end. With 48000 samples and a latency of 256, 48256 are rendered, 256 dropped
    // and 48000 written.
    const juce::int64 total = input->getLengthInSamples() + dropped;
    const int chunk = chunkSamples (blockSize);
    juce::AudioBuffer<float> in (input->getNumChannels(), chunk), out (2, chunk);
    RenderSummary::Meter meter (2);
    PassThroughCheck passThrough (input->getNumChannels(), dropped, blockSize);
    const auto reportEvery = (juce::int64) std::max (1, (int) settings.sampleRate);
    juce::int64 nextReport = 0;
    const auto started = juce::Time::getMillisecondCounterHiRes();

    for (juce::int64 chunkStart = 0; chunkStart < total; chunkStart += chunk)
    {
        const int chunkLength = (int) std::min<juce::int64> (chunk, total - chunkStart);
        input->readNext (in, chunkLength);
        int kept = 0;

        for (int offset = 0; offset < chunkLength; offset += blockSize)
        {
            const int n = std::min (blockSize, chunkLength - offset);
            const juce::int64 start = chunkStart + offset;
            const auto& rendered = job.renderBlock (in, offset, n);
            // A latency of 700 with blocks of 512 skips 512, then 188, then 0; without
            // compensation it is 0 throughout.
            const int skipped = (int) std::clamp<juce::int64> (dropped - start, 0, n);

            passThrough.add (in, offset, rendered, n, skipped);
            // Kept samples are packed from the start of out, so a partly skipped block leaves no
            // gap.
            for (int ch = 0; ch < 2; ++ch)
                out.copyFrom (ch, kept, rendered, ch, skipped, n - skipped);
            kept += n - skipped;

            if (progress && start >= nextReport)
            {
                progress ((double) start / (double) total);
                nextReport += reportEvery;
            }
        }

        meter.add (out, kept);
        // kept is 0 while a whole chunk lies within the dropped latency, and then there is nothing
        // to write.
        if (kept > 0 && ! writer.writeFromAudioSampleBuffer (out, 0, kept))
            return false;
    }

    if (progress)
        progress (1.0);

    // The time spent reading input and writing output counts too, so the speed is that of the
    // whole stream loop.
    summary = meter.summary (settings.sampleRate, (juce::Time::getMillisecondCounterHiRes() - started) * 0.001);
    summary.inputChannels = input->getNumChannels();
    summary.latencySamples = latency;
    summary.latencyCompensated = compensateLatency;
    summary.passedThrough = passThrough.passedThrough();
    summary.noMotion = ! hasPath;
    return true;
}
} // namespace orvane::host
