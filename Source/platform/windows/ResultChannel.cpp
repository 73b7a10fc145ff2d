#include "../ResultChannel.h"

#include "WholeWrite.h"

#include <windows.h>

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
    return writeWhole ((HANDLE) channel, data, size) == 0;
}
} // namespace orvane::platform
