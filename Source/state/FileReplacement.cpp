#include "FileReplacement.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane
{
namespace
{
// The temporary file's descriptor, and the first error met while writing to it.
struct TemporaryFile
{
    int fd = -1;
    int error = 0;
};

juce::String describe (int error) { return juce::String::fromUTF8 (std::strerror (error)); }

// Writes every byte, also when the system takes them in several parts; the first error
// sticks, so that a writer that ignores return values still fails the replacement.
class TemporaryFileStream final : public juce::OutputStream
{
public:
    explicit TemporaryFileStream (std::shared_ptr<TemporaryFile> f) : file (std::move (f)) {}

    bool write (const void* data, size_t size) override
    {
        const auto* bytes = static_cast<const char*> (data);

        while (size > 0 && file->error == 0)
        {
            const auto written = ::write (file->fd, bytes, size);

            if (written < 0 && errno == EINTR)
                continue;

            if (written <= 0)
            {
                file->error = written < 0 ? errno : ENOSPC;
                break;
            }

            bytes += written;
            size -= (size_t) written;
            position += written;
        }

        return file->error == 0;
    }

    bool setPosition (juce::int64 newPosition) override
    {
        if (file->error == 0 && ::lseek (file->fd, (off_t) newPosition, SEEK_SET) < 0)
            file->error = errno;

        position = newPosition;
        return file->error == 0;
    }

    juce::int64 getPosition() override { return position; }
    void flush() override {}

private:
    std::shared_ptr<TemporaryFile> file;
    juce::int64 position = 0;
};

// A replaced file keeps its permissions; a new one gets the usual ones.
mode_t modeFor (const juce::File& target)
{
    struct stat info;
    return ::stat (target.getFullPathName().toRawUTF8(), &info) == 0 ? (info.st_mode & 07777) : 0644;
}

juce::Result failure (const juce::File& target, const juce::String& why)
{
    return juce::Result::fail ("cannot write " + target.getFullPathName() + ": " + why);
}
} // namespace

juce::Result writeBesideTarget (const juce::File& target, const StreamWriter& write, LockedTemporaryFile& written)
{
    if (target.isDirectory())
        return juce::Result::fail ("it is a folder");

    // Beside the target, so that the final rename never crosses file systems.
    int error = 0;
    auto temporary = LockedTemporaryFile::createBeside (target, error);
    if (! temporary.isOpen())
        return juce::Result::fail (describe (error));

    auto file = std::make_shared<TemporaryFile>();
    file->fd = temporary.getDescriptor();
    const bool complete = write (std::make_unique<TemporaryFileStream> (file));

    if (file->error == 0 && ::fchmod (file->fd, modeFor (target)) != 0)
        file->error = errno;

    if (file->error == 0 && ::fsync (file->fd) != 0)
        file->error = errno;

    if (file->error == 0 && ! complete)
        file->error = EIO;

    // A failed file goes with `temporary`.
    if (file->error != 0)
        return juce::Result::fail (describe (file->error));

    written = std::move (temporary);
    return juce::Result::ok();
}

juce::Result replaceFileContents (const juce::File& target, const StreamWriter& write)
{
    LockedTemporaryFile written;
    if (const auto result = writeBesideTarget (target, write, written); result.failed())
        return failure (target, result.getErrorMessage());

    if (! written.moveTo (target))
        return failure (target, describe (errno));

    return juce::Result::ok();
}

juce::Result replaceFileContents (const juce::File& target, const void* data, size_t size)
{
    return replaceFileContents (target, [data, size] (std::unique_ptr<juce::OutputStream> stream) {
        return stream->write (data, size);
    });
}
} // namespace orvane
