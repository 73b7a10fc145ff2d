#include "../OpenFile.h"

#include "SystemError.h"
#include "WholeWrite.h"
#include "WidePath.h"

#include <utility>
#include <windows.h>

namespace orvane::platform
{
namespace
{
HANDLE handleOf (std::intptr_t native) { return reinterpret_cast<HANDLE> (native); }
} // namespace

// Shared as every file is on Linux: its writer may write, rename or remove it meanwhile.
OpenFile OpenFile::openWithoutFollowing (const juce::File& file)
{
    const auto handle = ::CreateFileW (widePath (file).c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    return OpenFile (reinterpret_cast<std::intptr_t> (handle));
}

juce::Result OpenFile::writeAll (const void* data, size_t size)
{
    const auto error = writeWhole (handleOf (native), data, size);
    return error == 0 ? juce::Result::ok() : systemFailure (error);
}

juce::Result OpenFile::seekTo (juce::int64 position)
{
    LARGE_INTEGER distance {};
    distance.QuadPart = position;
    return ::SetFilePointerEx (handleOf (native), distance, nullptr, FILE_BEGIN) ? juce::Result::ok() : systemFailure();
}

juce::Result OpenFile::flushToDisk()
{
    return ::FlushFileBuffers (handleOf (native)) ? juce::Result::ok() : systemFailure();
}

// Windows has no permission bits to copy: a new file gets the access its folder gives the
// files made in it, which is what the replaced file had unless someone gave it its own. A
// read-only file is not replaced: the rename is refused.
juce::Result OpenFile::takeAccessOf (const juce::File&)
{
    return juce::Result::ok();
}

// Windows locks byte ranges, and a locked range refuses every other open's reads and
// writes: the lock covers one byte far beyond any content, so that it only marks the file.
OpenFile::Lock OpenFile::lockExclusively()
{
    OVERLAPPED farBeyondContent {};
    farBeyondContent.OffsetHigh = 0x7fffffff;

    if (::LockFileEx (handleOf (native), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &farBeyondContent))
        return Lock::taken;
    return ::GetLastError() == ERROR_LOCK_VIOLATION ? Lock::heldElsewhere : Lock::unsupported;
}

void OpenFile::close() noexcept
{
    if (native != -1)
        ::CloseHandle (handleOf (std::exchange (native, -1)));
}
} // namespace orvane::platform
