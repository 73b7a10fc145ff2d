#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace orvane::platform
{
// The channel a program started as a ResultPipeProcess writes its result to. Where the
// system passes it as an argument, taking it removes that argument from the program's
// arguments (ProgramArguments); nothing when the program was given no channel.
class ResultChannel
{
public:
    static std::optional<ResultChannel> takeFrom (juce::StringArray& arguments);

    // All of it, or false.
    bool write (const void* data, std::size_t size) const;

private:
    explicit ResultChannel (std::intptr_t nativeChannel) : channel (nativeChannel) {}

    std::intptr_t channel;
};
} // namespace orvane::platform
