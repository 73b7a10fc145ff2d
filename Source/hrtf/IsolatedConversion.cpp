/*
 * Runs a conversion in a separate program and brings its result back through a pipe as a small
 * binary message. The child writes it with sendConversionResult; the parent gathers the bytes
 * until the pipe closes, waits for a normal exit and only then parses them with ResultReader. The
 * writer and ResultReader must agree on the order and width of the fields, so a change to one
 * needs the same change to the other.
 */
#include "IsolatedConversion.h"

#include "platform/ResultPipeProcess.h"
#include "platform/RunningBinary.h"

#include <cstdint>
#include <cstdio>

namespace orvane
{
namespace
{
constexpr int pollIntervalMs = 50;
constexpr int exitPollIntervalMs = 10;
constexpr std::uint32_t endMarker = 0x4f564531; // "OVE1": the reader said everything

SofaImportResult failure (SofaImportReason reason)
{
    SofaImportResult result;
    result.reason = reason;
    return result;
}

// The length goes first, as 64 bits in the machine's own byte order, so that readBlock knows where
// the field ends.
bool writeField (const platform::ResultChannel& channel, const void* data, std::uint64_t size)
{
    return channel.write (&size, sizeof (size)) && channel.write (data, (size_t) size);
}

bool writeText (const platform::ResultChannel& channel, const juce::String& text)
{
    // The length counts bytes, not characters, and leaves out the final null: "é" goes as a length
    // of 2 and two bytes.
    return writeField (channel, text.toRawUTF8(), text.getNumBytesAsUTF8());
}

// --- The parent's side. ---

class ResultReader
{
public:
    // Keeps a reference, so the block must outlive this reader.
    explicit ResultReader (const juce::MemoryBlock& b) : bytes (b) {}

    // On false the result may be half filled, so the caller must drop it. The shortest complete
    // answer is a refusal: 1 + 4 + 4 = 9 bytes.
    bool readResult (SofaImportResult& result)
    {
        std::uint8_t reason = 0;

        // A code this build does not know is as broken as a cut-off answer.
        if (! read (&reason, 1) || reason >= (std::uint8_t) SofaImportReason::count)
            return false;

        result.reason = (SofaImportReason) reason;

        if (result.reason == SofaImportReason::imported)
        {
            auto profile = std::make_unique<ImportedSofaProfile>();

            // The fields carry no names: this order must be the one sendConversionResult writes.
            if (! (readBlock (profile->runtimeData) && readText (profile->displayName)
                   && readText (profile->sourceSha256)))
                return false;

            result.profile = std::move (profile);
        }
        else
        {
            std::int32_t libraryError = 0;

            if (! read (&libraryError, sizeof (libraryError)))
                return false;

            result.libraryError = libraryError;
        }

        std::uint32_t marker = 0;
        // Bytes left after the marker also make the answer invalid.
        return read (&marker, sizeof (marker)) && marker == endMarker && position == bytes.getSize();
    }

private:
    bool read (void* out, size_t size)
    {
        // position never passes the block's size, so this subtraction cannot wrap, as position +
        // size could.
        if (size > bytes.getSize() - position)
            return false;

        bytes.copyTo (out, (int) position, size);
        position += size;
        return true;
    }

    bool readBlock (juce::MemoryBlock& out)
    {
        std::uint64_t size = 0;

        // The length is compared in 64 bits before it is narrowed to size_t, and before anything
        // is copied. With 10 bytes left, 10 passes and 11 fails.
        if (! read (&size, sizeof (size)) || size > bytes.getSize() - position)
            return false;

        out.replaceAll (static_cast<const char*> (bytes.getData()) + position, (size_t) size);
        position += (size_t) size;
        return true;
    }

    bool readText (juce::String& out)
    {
        juce::MemoryBlock text;

        if (! readBlock (text))
            return false;

        out = juce::String::fromUTF8 (static_cast<const char*> (text.getData()), (int) text.getSize());
        return true;
    }

    const juce::MemoryBlock& bytes;
    size_t position = 0;
};

enum class Ending { finished, stopped, timedOut };

// Collects what the reader sends until it closes its end, is stopped or runs out of time.
Ending collect (platform::ResultPipeProcess& reader, double deadline, const std::function<bool()>& shouldStop,
                juce::MemoryBlock& out)
{
    for (;;)
    {
        // Asked before the deadline, so when both apply the ending is stopped. An empty function
        // never asks for a stop.
        if (shouldStop && shouldStop())
            return Ending::stopped;

        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return Ending::timedOut;

        if (reader.receive (out, pollIntervalMs) == platform::ResultPipeProcess::Received::closed)
            return Ending::finished;
    }
}

// True when the reader ended normally by the deadline; one still running then, or when
// asked to stop, is killed.
bool endedNormally (platform::ResultPipeProcess& reader, double deadlineMs, const std::function<bool()>& shouldStop)
{
    for (;;)
    {
        // Holds no value while the reader still runs: a closed pipe does not yet mean an ended
        // process.
        if (const auto normally = reader.endedNormally())
            return *normally;

        if (juce::Time::getMillisecondCounterHiRes() > deadlineMs || (shouldStop && shouldStop()))
        {
            reader.kill();
            return false;
        }

        juce::Thread::sleep (exitPollIntervalMs);
    }
}
} // namespace

bool sendConversionResult (const platform::ResultChannel& channel, const SofaImportResult& result)
{
    // A profile alone makes this a success, whatever result.reason holds.
    const auto reason = (std::uint8_t) (result.profile != nullptr ? SofaImportReason::imported : result.reason);
    const auto libraryError = (std::int32_t) result.libraryError;

    if (! channel.write (&reason, 1))
        return false;

    const bool fieldsWritten = result.profile != nullptr
        ? writeField (channel, result.profile->runtimeData.getData(), result.profile->runtimeData.getSize())
              && writeText (channel, result.profile->displayName)
              && writeText (channel, result.profile->sourceSha256)
        : channel.write (&libraryError, sizeof (libraryError));

    return fieldsWritten && channel.write (&endMarker, sizeof (endMarker));
}

SofaImportResult runConversionProcess (const std::vector<std::string>& argv, double timeLimitSeconds,
                                       const std::function<bool()>& shouldStop)
{
    using Start = platform::ResultPipeProcess::Start;
    platform::ResultPipeProcess reader;

    if (const auto started = reader.start (argv); started != Start::started)
        return failure (started == Start::noPipe ? SofaImportReason::noResources : SofaImportReason::readerMissing);

    // One deadline for gathering and exit together: a limit of 2 seconds leaves 2000 ms for both.
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + timeLimitSeconds * 1000.0;
    juce::MemoryBlock received;
    // The pipe is emptied before the wait for the exit, because a program writing to a full pipe
    // blocks until someone reads it.
    const auto ending = collect (reader, deadline, shouldStop, received);

    if (ending != Ending::finished)
    {
        reader.kill();
        return failure (ending == Ending::stopped ? SofaImportReason::stopped : SofaImportReason::readerTimedOut);
    }

    SofaImportResult result;

    // The exit counts first: even a complete answer is refused when the reader then crashed or had
    // to be killed.
    if (! endedNormally (reader, deadline, shouldStop) || ! ResultReader (received).readResult (result))
        return failure (SofaImportReason::readerDamaged);

    return result;
}

juce::File sofaReaderExecutable()
{
    return platform::binaryHoldingThisCode().getSiblingFile (platform::programFileName ("orvane-sofa-reader"));
}

SofaImportResult convertInReader (const juce::File& sofaFile, const ConversionOptions& options,
                                  double timeLimitSeconds, const std::function<bool()>& shouldStop)
{
    char scale[32];
    // 17 significant digits bring a finite double back unchanged: 0.1 goes as 0.10000000000000001.
    // The longest such text has 24 characters, so it fits.
    std::snprintf (scale, sizeof (scale), "%.17g", options.headScale);

    return runConversionProcess ({ sofaReaderExecutable().getFullPathName().toStdString(),
                                   sofaFile.getFullPathName().toStdString(), scale },
                                 timeLimitSeconds, shouldStop);
}
} // namespace orvane
