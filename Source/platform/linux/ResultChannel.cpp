#include "../ResultChannel.h"

#include "ResultDescriptor.h"

#include <cerrno>
#include <unistd.h>

namespace orvane::platform
{
std::optional<ResultChannel> ResultChannel::takeFrom (juce::StringArray&)
{
    return ResultChannel (resultDescriptor);
}

bool ResultChannel::write (const void* data, std::size_t size) const
{
    const auto* bytes = static_cast<const char*> (data);

    while (size > 0)
    {
        const auto written = ::write ((int) channel, bytes, size);

        if (written < 0 && errno == EINTR)
            continue;

        if (written <= 0)
            return false;

        bytes += written;
        size -= (size_t) written;
    }

    return true;
}
} // namespace orvane::platform
