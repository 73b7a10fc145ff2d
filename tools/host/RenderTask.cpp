#include "RenderTask.h"

namespace orvanehost
{
RenderTask::RenderTask (HostedPlugin& p, juce::AudioBuffer<float> in, const RenderSettings& s, bool compensate)
    : plugin (p), input (std::move (in)), settings (s), compensateLatency (compensate), job (p, s)
{
}

bool RenderTask::prepare (juce::String& error)
{
    if (! job.prepare (input.getNumChannels(), error))
        return false;

    latency = plugin.instance().getLatencySamples();
    return true;
}

void RenderTask::run (const std::function<void (double)>& progress)
{
    const int dropped = compensateLatency ? latency : 0;
    const int length = input.getNumSamples();
    input.setSize (input.getNumChannels(), length + dropped, true, true);

    const auto started = juce::Time::getMillisecondCounterHiRes();
    output = job.renderAll (input, progress, dropped);
    const double wallSeconds = (juce::Time::getMillisecondCounterHiRes() - started) * 0.001;

    summary = RenderSummary::measure (output, settings.sampleRate, wallSeconds);
    summary.inputChannels = input.getNumChannels();
    summary.latencySamples = latency;
    summary.latencyCompensated = compensateLatency;
}
} // namespace orvanehost
