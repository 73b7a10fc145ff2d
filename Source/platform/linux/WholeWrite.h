#pragma once

#include <cerrno>
#include <cstddef>
#include <unistd.h>

namespace orvane::platform
{
// Writes every byte, also when the system takes them in several parts; 0, or the errno of
// the failure (ENOSPC when nothing more fits).
inline int writeWhole (int descriptor, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*> (data);

    while (size > 0)
    {
        const auto written = ::write (descriptor, bytes, size);

        if (written < 0 && errno == EINTR)
            continue;

        // Nothing taken, and no error: no more fits.
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;

        bytes += written;
        size -= (std::size_t) written;
    }

    return 0;
}
} // namespace orvane::platform
