#include "../OpenFile.h"

#include "SystemError.h"
#include "WidePath.h"

#include <utility>
#include <windows.h>

namespace orvane::platform
{
namespace
{
HANDLE handleOf (std::intptr_t native) { return reinterpret_cast<HANDLE> (native); }

// WriteFile counts its bytes in 32 bits.
constexpr size_t largestWrite = 1u << 30;
} // namespace

OpenFile::OpenFile (OpenFile&& other) noexcept : native (std::exchange (other.native, -1)) {}

OpenFile& OpenFile::operator= (OpenFile&& other) noexcept
{
    if (this != &other)
    {
        close();
        native = std::exchange (other.native, -1);
    }
    return *this;
}

OpenFile::~OpenFile() { close(); }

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
    const auto* bytes = static_cast<const char*> (data);

    while (size > 0)
    {
        DWORD written = 0;

        if (! ::WriteFile (handleOf (native), bytes, (DWORD) (size < largestWrite ? size : largestWrite), &written, nullptr))
            return systemFailure();

        // Nothing taken, and no error: no more fits.
        if (written == 0)
            return systemFailure (ERROR_DISK_FULL);

        bytes += written;
        size -= written;
    }

    return juce::Result::ok();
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
