#pragma once

#include <juce_core/juce_core.h>

namespace orvane::platform
{
// The arguments this program was started with, its name left out, as main received them
// or as the system keeps them where main's are not UTF-8.
juce::StringArray programArguments (int argc, char* argv[]);
} // namespace orvane::platform
