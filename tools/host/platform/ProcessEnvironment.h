#pragma once

#include <juce_core/juce_core.h>

namespace orvane::host::platform
{
// Sets a variable of this process's environment, replacing its value, so that the plug-in
// loaded later reads it with std::getenv.
void setEnvironmentVariable (const juce::String& name, const juce::String& value);
} // namespace orvane::host::platform
