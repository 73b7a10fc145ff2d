#include "../OpenFile.h"

#include "SystemError.h"
#include "WholeWrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace orvane::platform
{
// Without blocking: a pipe of that name would wait for a writer.
OpenFile OpenFile::openWithoutFollowing (const juce::File& file)
{
    return OpenFile (::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
}

juce::Result OpenFile::writeAll (const void* data, size_t size)
{
    const auto error = writeWhole ((int) native, data, size);
    return error == 0 ? juce::Result::ok() : systemFailure (error);
}

juce::Result OpenFile::seekTo (juce::int64 position)
{
    return ::lseek ((int) native, (off_t) position, SEEK_SET) < 0 ? systemFailure() : juce::Result::ok();
}

juce::Result OpenFile::flushToDisk()
{
    return ::fsync ((int) native) != 0 ? systemFailure() : juce::Result::ok();
}

// A replaced file keeps its permissions; a new one gets the usual ones.
juce::Result OpenFile::takeAccessOf (const juce::File& target)
{
    struct stat info;
    const mode_t mode = ::stat (target.getFullPathName().toRawUTF8(), &info) == 0 ? (info.st_mode & 07777) : 0644;
    return ::fchmod ((int) native, mode) != 0 ? systemFailure() : juce::Result::ok();
}

// flock's locks belong to one open of the file, so that another open in the same process
// finds the file held too.
OpenFile::Lock OpenFile::lockExclusively()
{
    if (::flock ((int) native, LOCK_EX | LOCK_NB) == 0)
        return Lock::taken;
    return errno == EWOULDBLOCK ? Lock::heldElsewhere : Lock::unsupported;
}

void OpenFile::close() noexcept
{
    if (native != -1)
        ::close ((int) std::exchange (native, -1));
}
} // namespace orvane::platform
