#include "SignalSource.h"

#include "state/FileReplacement.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace orvanehost
{
namespace
{
bool positiveFrequency (const juce::String& text, double sampleRate, double& value)
{
    if (! text.containsOnly ("0123456789.eE+-") || text.isEmpty())
        return false;

    value = text.getDoubleValue();
    return std::isfinite (value) && value > 0.0 && value < sampleRate * 0.5;
}
} // namespace

bool generateSignal (const juce::String& description, double sampleRate, int numChannels, juce::int64 numSamples,
                     float amplitude, juce::AudioBuffer<float>& out, juce::String& error)
{
    if (numSamples <= 0 || numSamples > std::numeric_limits<int>::max())
    {
        error = "signal length must be positive";
        return false;
    }

    const auto parts = juce::StringArray::fromTokens (description, ":", "");
    const auto kind = parts[0].toLowerCase();
    const int n = (int) numSamples;
    out.setSize (numChannels, n);
    out.clear();
    auto* w = out.getWritePointer (0);

    if (kind == "sine" && parts.size() == 2)
    {
        double f = 0;
        if (! positiveFrequency (parts[1], sampleRate, f))
        {
            error = "bad sine frequency: " + parts[1];
            return false;
        }
        for (int i = 0; i < n; ++i)
            w[i] = amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * f * i / sampleRate);
    }
    else if (kind == "sweep" && parts.size() == 3)
    {
        double f0 = 0, f1 = 0;
        if (! positiveFrequency (parts[1], sampleRate, f0) || ! positiveFrequency (parts[2], sampleRate, f1))
        {
            error = "bad sweep frequencies: " + description;
            return false;
        }
        const double duration = n / sampleRate, k = std::log (f1 / f0);
        for (int i = 0; i < n; ++i)
        {
            const double t = i / sampleRate;
            const double phase = juce::MathConstants<double>::twoPi * f0 * duration / k * (std::exp (t / duration * k) - 1.0);
            w[i] = amplitude * (float) std::sin (phase);
        }
    }
    else if (kind == "noise" && parts.size() == 1)
    {
        juce::Random random (1234);
        for (int i = 0; i < n; ++i)
            w[i] = amplitude * (2.0f * random.nextFloat() - 1.0f);
    }
    else if (kind == "impulse" && parts.size() == 1)
    {
        w[0] = 1.0f;
    }
    else if (kind != "silence" || parts.size() != 1)
    {
        error = "unknown signal '" + description + "' (sine:FREQ, sweep:F0:F1, noise, impulse, silence)";
        return false;
    }

    for (int ch = 1; ch < numChannels; ++ch)
        out.copyFrom (ch, 0, out, 0, 0, n);

    return true;
}

bool readWavFile (const juce::File& file, juce::AudioBuffer<float>& out, double& sampleRate, juce::String& error)
{
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader;

    if (auto stream = file.createInputStream())
        reader.reset (wav.createReaderFor (stream.release(), true));

    if (reader == nullptr)
    {
        error = "cannot read WAV file " + file.getFullPathName();
        return false;
    }

    if (reader->numChannels < 1 || reader->numChannels > 2 || reader->lengthInSamples <= 0
        || reader->lengthInSamples > std::numeric_limits<int>::max())
    {
        error = "WAV file must be mono or stereo and not empty: " + file.getFullPathName();
        return false;
    }

    out.setSize ((int) reader->numChannels, (int) reader->lengthInSamples);
    reader->read (&out, 0, (int) reader->lengthInSamples, 0, true, true);
    sampleRate = reader->sampleRate;
    return true;
}

bool writeWavFile (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate,
                   juce::String& error, int bitsPerSample)
{
    // A render that cannot be finished never replaces the previous one.
    const auto result = orvane::replaceFileContents (file, [&] (std::unique_ptr<juce::OutputStream> stream) {
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer (
            wav.createWriterFor (stream.get(), sampleRate, (unsigned int) audio.getNumChannels(), bitsPerSample, {}, 0));

        if (writer == nullptr)
            return false;

        stream.release(); // now owned by the writer, which completes the header when it goes
        return writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    });

    if (result.failed())
        error = result.getErrorMessage();

    return result.wasOk();
}
} // namespace orvanehost
