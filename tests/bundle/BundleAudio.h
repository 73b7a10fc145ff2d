/*
 * Builds constant and sine buffers to feed the plug-in, measures the level of a stretch of its
 * output, and gives the pan gains that a test can compare such a level with.
 */
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>

// Signals and measurements shared by the end-to-end tests.
namespace orvane::test::bundleaudio
{
inline juce::AudioBuffer<float> constant (int channels, int samples, float value = 1.0f)
{
    juce::AudioBuffer<float> b (channels, samples);
    for (int ch = 0; ch < channels; ++ch)
        juce::FloatVectorOperations::fill (b.getWritePointer (ch), value, samples);
    return b;
}

// Each channel carries the same wave from phase zero, so a level difference between output
// channels comes from the processing.
inline juce::AudioBuffer<float> sine (int channels, int samples, double frequency, double rate, float amplitude = 0.5f)
{
    juce::AudioBuffer<float> b (channels, samples);
    for (int i = 0; i < samples; ++i)
        for (int ch = 0; ch < channels; ++ch)
            b.setSample (ch, i, amplitude * (float) std::sin (2.0 * juce::MathConstants<double>::pi * frequency * i / rate));
    return b;
}

// `count` must be above zero and the stretch must lie inside the buffer: nothing is clamped here.
inline double rms (const juce::AudioBuffer<float>& b, int channel, int start, int count)
{
    double sum = 0;
    for (int i = start; i < start + count; ++i)
        sum += (double) b.getSample (channel, i) * b.getSample (channel, i);
    return std::sqrt (sum / count);
}

// Output gains of the pan law with the source at x (near side 1, far side cos(|x|·π/2)).
inline double expectedLeftGain (double x) { return x > 0 ? std::cos (x * juce::MathConstants<double>::halfPi) : 1.0; }
// At x = -0.5 the right side is the far one: cos(π/4), about 0.707.
inline double expectedRightGain (double x) { return x < 0 ? std::cos (-x * juce::MathConstants<double>::halfPi) : 1.0; }
} // namespace orvane::test::bundleaudio
