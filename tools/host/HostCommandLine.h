#pragma once

#include <juce_core/juce_core.h>

namespace orvane::host
{
// Runs one invocation of orvane-host; returns the process exit code.
int runCommandLine (const juce::StringArray& args);
} // namespace orvane::host
