#pragma once

#include <juce_core/juce_core.h>

#include <cerrno>
#include <cstring>

namespace orvane::platform
{
// A failure the system reported through errno, in its words.
inline juce::Result systemFailure (int error = errno)
{
    return juce::Result::fail (juce::String::fromUTF8 (std::strerror (error)));
}
} // namespace orvane::platform
