#include "RenderTask.h"

#include "PathTimeline.h"

namespace orvanehost
{
namespace
{
// The output holds the input unchanged: a mono input in both channels.
bool equalsInput (const juce::AudioBuffer<float>& output, const juce::AudioBuffer<float>& input)
{
    for (int ch = 0; ch < output.getNumChannels(); ++ch)
    {
        const float* out = output.getReadPointer (ch);
        const float* in = input.getReadPointer (std::min (ch, input.getNumChannels() - 1));
        if (! std::equal (out, out + output.getNumSamples(), in))
            return false;
    }
    return true;
}
} // namespace

RenderTask::RenderTask (HostedPlugin& p, juce::AudioBuffer<float> in, const RenderSettings& s, bool compensate)
    : plugin (p), input (std::move (in)), settings (s), compensateLatency (compensate), job (p, s)
{
}

bool RenderTask::prepare (juce::String& error)
{
    if (! job.prepare (input.getNumChannels(), error))
        return false;

    latency = plugin.instance().getLatencySamples();
    PathTimeline unused;
    juce::String noPath;
    hasPath = PathTimeline::fromPluginState (plugin.getPluginState(), unused, noPath);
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
    summary.passedThrough = equalsInput (output, input);
    summary.noMotion = ! hasPath;
}
} // namespace orvanehost
