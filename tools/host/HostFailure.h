#pragma once

#include <juce_core/juce_core.h>

namespace orvane::host
{
// A refusal shown to the user as one line; code 2 for a bad command line.
struct HostFailure
{
    juce::String message;
    int code = 1;
};
} // namespace orvane::host
