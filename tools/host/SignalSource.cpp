/*
 * Supplies audio, generated from a description or read from a WAV file, and puts the reason for a
 * refused WAV file into words. openWavFile lets JUCE try the file first and asks for a reason
 * afterwards: whyNotReadable if there is no reader, whyNotRenderable if there is one. Where JUCE
 * gives no cause, the helpers open the file again and look at its header and chunks. readWavFile
 * goes through openWavFile and so relies on its checks.
 */
#include "SignalSource.h"

#include "GeneratedSignal.h"
#include "WavChunks.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace orvane::host
{
namespace
{
// The "fmt " chunk's format code and bits per sample, or nothing when no chunk is found.
juce::String wavFormatOf (juce::InputStream& in)
{
    if (! findWavChunk (in, "fmt ").has_value())
        return {};

    // The 12 bytes skipped are the channel count (2), sample rate (4), byte rate (4) and block
    // size (2). The unsigned casts keep high codes positive: 0xFFFE reads as 65534, not -2.
    const int code = (juce::uint16) in.readShort();
    in.skipNextBytes (12);
    const int bits = (juce::uint16) in.readShort();
    return "format code " + juce::String (code) + ", " + juce::String (bits) + " bits";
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
    // Bytes 4 to 7 hold a size that is not checked. A file shorter than 12 bytes fails the first
    // test and is called not a WAV file.
    const bool riff = in.read (header, 12) == 12 && juce::String (header + 8, 4) == "WAVE"
                   && (juce::String (header, 4) == "RIFF" || juce::String (header, 4) == "RF64");
    if (! riff)
        return "not a WAV file";

    const auto format = wavFormatOf (in);
    return format.isEmpty() ? "a damaged WAV file (no format chunk)" : "unsupported WAV format (" + format + ")";
}

juce::String secondsAndBytes (juce::int64 frames, double sampleRate, juce::int64 bytes)
{
    return juce::String ((double) frames / sampleRate, 3) + " s (" + juce::String (bytes) + " bytes)";
}

// Why a WAV file holds fewer samples than its header announces (a copy or a download that
// stopped), or empty when it holds them all: JUCE's reader would give silence for the rest.
juce::String whyCutShort (const juce::File& file, const juce::AudioFormatReader& reader)
{
    juce::FileInputStream in (file);
    const auto data = in.failedToOpen() ? std::nullopt : findWavChunk (in, "data");
    const auto frameBytes = (juce::int64) (reader.numChannels * reader.bitsPerSample / 8);
    if (! data.has_value() || frameBytes <= 0)
        return {};

    // Both totals count from the start of the file, header included. With the data at byte 44 and
    // 48000 stereo 16-bit frames of 4 bytes, 192044 bytes are announced; a file of 96044 bytes
    // holds (96044 - 44) / 4 = 24000 frames, or 0.500 s at 48 kHz.
    const auto announced = *data + reader.lengthInSamples * frameBytes;
    const auto held = in.getTotalLength();
    // More bytes than announced are fine, as other chunks may follow the data.
    if (held >= announced)
        return {};

    return "cut short: its header announces " + secondsAndBytes (reader.lengthInSamples, reader.sampleRate, announced)
         + ", the file holds " + secondsAndBytes (std::max<juce::int64> (held - *data, 0) / frameBytes, reader.sampleRate, held);
}

// Why an opened WAV file cannot be rendered, or empty when it can.
juce::String whyNotRenderable (const juce::File& file, const juce::AudioFormatReader& reader)
{
    if (reader.numChannels < 1 || reader.numChannels > 2)
        return juce::String (reader.numChannels) + " channels (mono or stereo only)";
    if (reader.lengthInSamples <= 0)
        return "it holds no samples";
    // Buffers count their samples in int, and readWavFile casts the length to int on the strength
    // of this check.
    if (reader.lengthInSamples > std::numeric_limits<int>::max())
        return "longer than " + juce::String (std::numeric_limits<int>::max()) + " samples";
    return whyCutShort (file, reader);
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
    // The signal is generated once, into channel 0, and copied to the others, so numChannels must
    // be at least 1.
    signal->generate (out.getWritePointer (0), n);
    for (int ch = 1; ch < numChannels; ++ch)
        out.copyFrom (ch, 0, out, 0, 0, n);
    return true;
}

std::unique_ptr<juce::AudioFormatReader> openWavFile (const juce::File& file, juce::String& error)
{
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader;

    // createReaderFor takes over the stream, and the true makes it delete the stream if it cannot
    // make a reader.
    if (auto stream = file.createInputStream())
        reader.reset (wav.createReaderFor (stream.release(), true));

    const auto why = reader == nullptr ? whyNotReadable (file) : whyNotRenderable (file, *reader);
    if (why.isNotEmpty())
    {
        error = "cannot read WAV file " + file.getFullPathName() + ": " + why;
        return nullptr;
    }

    return reader;
}

bool readWavFile (const juce::File& file, juce::AudioBuffer<float>& out, double& sampleRate, juce::String& error)
{
    const auto reader = openWavFile (file, error);
    if (reader == nullptr)
        return false;

    // The buffer takes the file's own channel count, 1 or 2. On failure neither it nor sampleRate
    // has been touched.
    out.setSize ((int) reader->numChannels, (int) reader->lengthInSamples);
    reader->read (&out, 0, (int) reader->lengthInSamples, 0, true, true);
    sampleRate = reader->sampleRate;
    return true;
}
} // namespace orvane::host
