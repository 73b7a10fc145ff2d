#include "../ResultChannel.h"

#include <windows.h>

#include <algorithm>

namespace orvane::platform
{
// The handle of the pipe's inherited write end, as ResultPipeProcess writes it: in
// decimal, after every other argument.
std::optional<ResultChannel> ResultChannel::takeFrom (juce::StringArray& arguments)
{
    const auto handle = arguments[arguments.size() - 1];

    if (handle.isEmpty() || ! handle.containsOnly ("0123456789"))
        return std::nullopt;

    arguments.remove (arguments.size() - 1);
    return ResultChannel ((std::intptr_t) handle.getLargeIntValue());
}

bool ResultChannel::write (const void* data, std::size_t size) const
{
    const auto* bytes = static_cast<const char*> (data);

    while (size > 0)
    {
        const auto part = (DWORD) std::min<std::size_t> (size, 1 << 30);
        DWORD written = 0;

        if (::WriteFile ((HANDLE) channel, bytes, part, &written, nullptr) == 0 || written == 0)
            return false;

        bytes += written;
        size -= written;
    }

    return true;
}
} // namespace orvane::platform
