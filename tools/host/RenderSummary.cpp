/*
 * Measures rendered audio and words the result for the user. A Meter gathers peaks and sums of
 * squares over any number of blocks, and summary turns them into decibels, duration and speed;
 * measure does both for a single buffer. The latency, input channel and pass-through fields are
 * left at their defaults, so the caller must set them before describe is called.
 */
#include "RenderSummary.h"

namespace orvane::host
{
namespace
{
// Full scale is 1.0, so 0.5 gives about -6.0 dB. Zero gives minus infinity, which formatDb prints
// as "-inf".
float decibels (double linear)
{
    return linear > 0.0 ? (float) (20.0 * std::log10 (linear)) : -std::numeric_limits<float>::infinity();
}

juce::String formatDb (float db)
{
    return std::isfinite (db) ? juce::String (db, 1) : juce::String ("-inf");
}

juce::String channelName (int channel, int numChannels)
{
    if (numChannels == 2)
        return channel == 0 ? "L" : "R";
    return "ch" + juce::String (channel + 1);
}

juce::String formatSpeed (double factor)
{
    // summary sets the factor to 0 when no wall time was measured, and that case ends up here.
    if (! std::isfinite (factor) || factor <= 0.0)
        return "speed not measured";
    // Precision falls as the number grows: 3.456 prints as 3.46, 45.67 as 45.7 and 250.4 as 250.
    const auto number = factor < 10.0 ? juce::String (factor, 2)
                      : factor < 100.0 ? juce::String (factor, 1) : juce::String (juce::roundToInt (factor));
    return number + juce::String::fromUTF8 ("× real time");
}
} // namespace

RenderSummary::Meter::Meter (int numChannels) : peaks ((size_t) numChannels), sumsOfSquares ((size_t) numChannels) {}

void RenderSummary::Meter::add (const juce::AudioBuffer<float>& block, int numSamples)
{
    // The loop follows the meter's channel count, so each block must have at least that many
    // channels.
    for (size_t ch = 0; ch < peaks.size(); ++ch)
    {
        const float* data = block.getReadPointer ((int) ch);
        // The totals continue from the previous block and are kept in double, which limits
        // rounding error over long renders.
        double peak = peaks[ch], sumOfSquares = sumsOfSquares[ch];

        for (int i = 0; i < numSamples; ++i)
        {
            peak = std::max (peak, (double) std::abs (data[i]));
            sumOfSquares += (double) data[i] * data[i];
        }

        peaks[ch] = peak;
        sumsOfSquares[ch] = sumOfSquares;
    }
    samples += numSamples;
}

RenderSummary RenderSummary::Meter::summary (double sampleRate, double renderWallSeconds) const
{
    RenderSummary s;
    const auto n = (double) samples;
    s.sampleRate = sampleRate;
    s.seconds = sampleRate > 0.0 ? n / sampleRate : 0.0;
    s.realTimeFactor = renderWallSeconds > 0.0 ? s.seconds / renderWallSeconds : 0.0;

    // The sample check avoids dividing zero by zero when nothing was added; such a channel reads
    // "-inf" for both peak and RMS.
    for (size_t ch = 0; ch < peaks.size(); ++ch)
        s.channels.push_back ({ decibels (peaks[ch]), decibels (samples > 0 ? std::sqrt (sumsOfSquares[ch] / n) : 0.0) });

    return s;
}

RenderSummary RenderSummary::measure (const juce::AudioBuffer<float>& output, double sampleRate,
                                      double renderWallSeconds)
{
    Meter meter (output.getNumChannels());
    meter.add (output, output.getNumSamples());
    return meter.summary (sampleRate, renderWallSeconds);
}

juce::String RenderSummary::describe() const
{
    // 480 samples at 48000 Hz give 10.0 ms; the rate check avoids a division by zero in a summary
    // that was never filled.
    const double latencyMs = sampleRate > 0.0 ? 1000.0 * latencySamples / sampleRate : 0.0;
    juce::String line;
    line << "rendered " << juce::String (seconds, 3) << " s at " << juce::roundToInt (sampleRate) << " Hz, "
         << inputChannels << " in / " << (int) channels.size() << " out, latency " << latencySamples
         << " samples (" << juce::String (latencyMs, 1) << " ms"
         << (latencyCompensated && latencySamples > 0 ? ", compensated" : "") << ")";

    // Missing motion is mentioned only along with an unchanged signal; noMotion alone adds nothing
    // to the line.
    if (passedThrough)
        line << (noMotion ? ", no motion: passed through unchanged" : ", passed through unchanged");

    for (size_t ch = 0; ch < channels.size(); ++ch)
        line << ", " << channelName ((int) ch, (int) channels.size()) << " peak " << formatDb (channels[ch].peakDb)
             << " / RMS " << formatDb (channels[ch].rmsDb) << " dBFS";

    line << ", " << formatSpeed (realTimeFactor);
    return line;
}

juce::String RenderSummary::clippingWarning (int bitsPerSample) const
{
    if (bitsPerSample >= 32)
        return {};

    juce::StringArray over;
    // A peak of exactly 1.0 is 0 dB and is not listed; 1.12 is listed as +1.0 dBFS.
    for (size_t ch = 0; ch < channels.size(); ++ch)
        if (channels[ch].peakDb > 0.0f)
            over.add (channelName ((int) ch, (int) channels.size()) + " +" + formatDb (channels[ch].peakDb) + " dBFS");

    if (over.isEmpty())
        return {};

    return "warning: peaks above full scale (" + over.joinIntoString (", ") + ") are clipped in " + juce::String (bitsPerSample)
         + "-bit samples; write 32-bit float (--bits 32) or lower the level";
}
} // namespace orvane::host
