#pragma once

#include <cstddef>
#include <windows.h>

namespace orvane::platform
{
// Writes every byte, in parts WriteFile can count (32 bits); 0, or the error of the failure
// (ERROR_DISK_FULL when nothing more fits).
inline DWORD writeWhole (HANDLE handle, const void* data, std::size_t size)
{
    constexpr std::size_t largestWrite = std::size_t { 1 } << 30;
    const auto* bytes = static_cast<const char*> (data);

    while (size > 0)
    {
        DWORD written = 0;

        if (! ::WriteFile (handle, bytes, (DWORD) (size < largestWrite ? size : largestWrite), &written, nullptr))
            return ::GetLastError();

        // Nothing taken, and no error: no more fits.
        if (written == 0)
            return ERROR_DISK_FULL;

        bytes += written;
        size -= written;
    }

    return 0;
}
} // namespace orvane::platform
