/*
 * Wraps the fixed descriptor that the starting process puts the pipe on, so no argument has to
 * carry it.
 */
#include "../ResultChannel.h"

#include "ResultDescriptor.h"
#include "WholeWrite.h"

namespace orvane::platform
{
std::optional<ResultChannel> ResultChannel::takeFrom (juce::StringArray&)
{
    return ResultChannel (resultDescriptor);
}

bool ResultChannel::write (const void* data, std::size_t size) const
{
    return writeWhole ((int) channel, data, size) == 0;
}
} // namespace orvane::platform
