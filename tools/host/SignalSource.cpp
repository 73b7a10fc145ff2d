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

// The "fmt " chunk's format code and bits per sample, or nothing when no chunk is found.
juce::String wavFormatOf (juce::InputStream& in)
{
    in.setPosition (12);
    while (! in.isExhausted())
    {
        char id[4] = {};
        if (in.read (id, 4) != 4)
            break;
        const auto size = (juce::uint32) in.readInt();
        if (juce::String (id, 4) == "fmt ")
        {
            const int code = (juce::uint16) in.readShort();
            in.skipNextBytes (12);
            const int bits = (juce::uint16) in.readShort();
            return "format code " + juce::String (code) + ", " + juce::String (bits) + " bits";
        }
        in.skipNextBytes ((juce::int64) size + (size & 1));
    }
    return {};
}

// Why JUCE's WAV reader refused a file, in a few words.
juce::String whyNotReadable (const juce::File& file)
{
    if (! file.exists())
        return "no such file";
    if (file.isDirectory())
        return "it is a folder";

    juce::FileInputStream in (file);
    if (in.failedToOpen())
        return in.getStatus().getErrorMessage();

    char header[12] = {};
    const bool riff = in.read (header, 12) == 12 && juce::String (header + 8, 4) == "WAVE"
                   && (juce::String (header, 4) == "RIFF" || juce::String (header, 4) == "RF64");
    if (! riff)
        return "not a WAV file";

    const auto format = wavFormatOf (in);
    return format.isEmpty() ? "a damaged WAV file (no format chunk)" : "unsupported WAV format (" + format + ")";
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

std::unique_ptr<juce::AudioFormatReader> openWavFile (const juce::File& file, juce::String& error)
{
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader;

    if (auto stream = file.createInputStream())
        reader.reset (wav.createReaderFor (stream.release(), true));

    if (reader == nullptr)
    {
        error = "cannot read WAV file " + file.getFullPathName() + ": " + whyNotReadable (file);
        return nullptr;
    }

    if (reader->numChannels < 1 || reader->numChannels > 2 || reader->lengthInSamples <= 0
        || reader->lengthInSamples > std::numeric_limits<int>::max())
    {
        error = "WAV file must be mono or stereo and not empty: " + file.getFullPathName();
        return nullptr;
    }

    return reader;
}

bool readWavFile (const juce::File& file, juce::AudioBuffer<float>& out, double& sampleRate, juce::String& error)
{
    const auto reader = openWavFile (file, error);
    if (reader == nullptr)
        return false;

    out.setSize ((int) reader->numChannels, (int) reader->lengthInSamples);
    reader->read (&out, 0, (int) reader->lengthInSamples, 0, true, true);
    sampleRate = reader->sampleRate;
    return true;
}

orvane::StreamWriter wavWriter (const juce::AudioBuffer<float>& audio, double sampleRate, int bitsPerSample)
{
    return [&audio, sampleRate, bitsPerSample] (std::unique_ptr<juce::OutputStream> stream)
    {
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer (
            wav.createWriterFor (stream.get(), sampleRate, (unsigned int) audio.getNumChannels(), bitsPerSample, {}, 0));

        if (writer == nullptr)
            return false;

        stream.release(); // now owned by the writer, which completes the header when it goes
        return writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    };
}
} // namespace orvanehost
