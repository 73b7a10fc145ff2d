#include "SignalSource.h"

#include "GeneratedSignal.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace orvane::host
{
namespace
{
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
    const auto signal = GeneratedSignal::create (description, sampleRate, numSamples, amplitude, error);
    if (signal == nullptr)
        return false;

    const int n = (int) numSamples;
    out.setSize (numChannels, n);
    signal->generate (out.getWritePointer (0), n);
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
} // namespace orvane::host
