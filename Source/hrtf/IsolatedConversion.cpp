#include "IsolatedConversion.h"

#include "platform/RunningBinary.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace orvane
{
namespace
{
constexpr int pollIntervalMs = 50;
constexpr std::uint32_t endMarker = 0x4f564531; // "OVE1": the reader said everything
// Above the descriptor the reader is given, so that moving it there is never a no-op.
constexpr int firstPipeDescriptor = 10;

SofaImportResult failure (SofaImportReason reason)
{
    SofaImportResult result;
    result.reason = reason;
    return result;
}

bool writeAll (int fd, const void* data, size_t size)
{
    const auto* bytes = static_cast<const char*> (data);

    while (size > 0)
    {
        const auto written = ::write (fd, bytes, size);

        if (written < 0 && errno == EINTR)
            continue;

        if (written <= 0)
            return false;

        bytes += written;
        size -= (size_t) written;
    }

    return true;
}

bool writeField (int fd, const void* data, std::uint64_t size)
{
    return writeAll (fd, &size, sizeof (size)) && writeAll (fd, data, (size_t) size);
}

bool writeText (int fd, const juce::String& text)
{
    return writeField (fd, text.toRawUTF8(), text.getNumBytesAsUTF8());
}

// --- The parent's side. ---

class ResultReader
{
public:
    explicit ResultReader (const juce::MemoryBlock& b) : bytes (b) {}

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
        return read (&marker, sizeof (marker)) && marker == endMarker && position == bytes.getSize();
    }

private:
    bool read (void* out, size_t size)
    {
        if (size > bytes.getSize() - position)
            return false;

        bytes.copyTo (out, (int) position, size);
        position += size;
        return true;
    }

    bool readBlock (juce::MemoryBlock& out)
    {
        std::uint64_t size = 0;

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
Ending collect (int fd, double deadline, const std::function<bool()>& shouldStop, juce::MemoryBlock& out)
{
    char chunk[65536];

    for (;;)
    {
        if (shouldStop && shouldStop())
            return Ending::stopped;

        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return Ending::timedOut;

        pollfd p { fd, POLLIN, 0 };

        if (::poll (&p, 1, pollIntervalMs) <= 0)
            continue;

        const auto got = ::read (fd, chunk, sizeof (chunk));

        if (got < 0 && errno == EINTR)
            continue;

        if (got <= 0)
            return Ending::finished;

        out.append (chunk, (size_t) got);
    }
}

// True when the reader ended normally by the deadline; one still running then, or when
// asked to stop, is killed. A host that ignores SIGCHLD reaps it for us, and then only
// the message tells.
bool endedNormally (pid_t child, double deadlineMs, const std::function<bool()>& shouldStop)
{
    for (;;)
    {
        int status = 0;
        const auto ended = ::waitpid (child, &status, WNOHANG);

        if (ended < 0 && errno == EINTR)
            continue;

        if (ended < 0)
            return errno == ECHILD;

        if (ended == child)
            return WIFEXITED (status) && WEXITSTATUS (status) == 0;

        if (juce::Time::getMillisecondCounterHiRes() > deadlineMs || (shouldStop && shouldStop()))
        {
            ::kill (child, SIGKILL);

            while (::waitpid (child, &status, 0) < 0 && errno == EINTR)
                ;

            return false;
        }

        ::poll (nullptr, 0, 10);
    }
}

bool pipeAboveReaderDescriptor (int fds[2])
{
    int raw[2];

    if (::pipe2 (raw, O_CLOEXEC) != 0)
        return false;

    fds[0] = ::fcntl (raw[0], F_DUPFD_CLOEXEC, firstPipeDescriptor);
    fds[1] = ::fcntl (raw[1], F_DUPFD_CLOEXEC, firstPipeDescriptor);
    ::close (raw[0]);
    ::close (raw[1]);

    if (fds[0] >= 0 && fds[1] >= 0)
        return true;

    for (int i = 0; i < 2; ++i)
        if (fds[i] >= 0)
            ::close (fds[i]);

    return false;
}

// Starts the program with the pipe's write end as its result descriptor; -1 when it
// cannot be started. What it prints, a crash's last words included, is not the user's:
// its output and errors are discarded, the caller says what went wrong.
pid_t spawnReader (const std::vector<std::string>& argv, int writeEnd)
{
    std::vector<char*> args;

    for (const auto& a : argv)
        args.push_back (const_cast<char*> (a.c_str()));

    args.push_back (nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_adddup2 (&actions, writeEnd, conversionResultDescriptor);
    posix_spawn_file_actions_addopen (&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen (&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // The host may block or catch signals; the reader starts with the defaults.
    posix_spawnattr_t attributes;
    posix_spawnattr_init (&attributes);
    sigset_t none, all;
    sigemptyset (&none);
    sigfillset (&all);
    posix_spawnattr_setsigmask (&attributes, &none);
    posix_spawnattr_setsigdefault (&attributes, &all);
    posix_spawnattr_setflags (&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t child = -1;
    const auto started = ::posix_spawn (&child, args[0], &actions, &attributes, args.data(), environ);

    posix_spawnattr_destroy (&attributes);
    posix_spawn_file_actions_destroy (&actions);
    return started == 0 ? child : -1;
}

} // namespace

bool sendConversionResult (int fd, const SofaImportResult& result)
{
    const auto reason = (std::uint8_t) (result.profile != nullptr ? SofaImportReason::imported : result.reason);
    const auto libraryError = (std::int32_t) result.libraryError;

    if (! writeAll (fd, &reason, 1))
        return false;

    const bool fieldsWritten = result.profile != nullptr
        ? writeField (fd, result.profile->runtimeData.getData(), result.profile->runtimeData.getSize())
              && writeText (fd, result.profile->displayName) && writeText (fd, result.profile->sourceSha256)
        : writeAll (fd, &libraryError, sizeof (libraryError));

    return fieldsWritten && writeAll (fd, &endMarker, sizeof (endMarker));
}

SofaImportResult runConversionProcess (const std::vector<std::string>& argv, double timeLimitSeconds,
                                       const std::function<bool()>& shouldStop)
{
    int fds[2];

    if (argv.empty() || ! pipeAboveReaderDescriptor (fds))
        return failure (SofaImportReason::noResources);

    const pid_t child = spawnReader (argv, fds[1]);
    ::close (fds[1]);

    if (child < 0)
    {
        ::close (fds[0]);
        return failure (SofaImportReason::readerMissing);
    }

    const auto deadline = juce::Time::getMillisecondCounterHiRes() + timeLimitSeconds * 1000.0;
    juce::MemoryBlock received;
    const auto ending = collect (fds[0], deadline, shouldStop, received);
    ::close (fds[0]);

    if (ending != Ending::finished)
        ::kill (child, SIGKILL);

    const bool normal = endedNormally (child, deadline, shouldStop);

    if (ending == Ending::stopped)
        return failure (SofaImportReason::stopped);

    if (ending == Ending::timedOut)
        return failure (SofaImportReason::readerTimedOut);

    SofaImportResult result;

    if (! normal || ! ResultReader (received).readResult (result))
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
    std::snprintf (scale, sizeof (scale), "%.17g", options.headScale);

    return runConversionProcess ({ sofaReaderExecutable().getFullPathName().toStdString(),
                                   sofaFile.getFullPathName().toStdString(), scale },
                                 timeLimitSeconds, shouldStop);
}
} // namespace orvane
