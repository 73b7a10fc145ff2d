/*
 * Sets a variable in this process's environment, replacing a value already there.
 */
#include "../ProcessEnvironment.h"

#include <cstdlib>

namespace orvane::host::platform
{
void setEnvironmentVariable (const juce::String& name, const juce::String& value)
{
    ::setenv (name.toRawUTF8(), value.toRawUTF8(), 1);
}
} // namespace orvane::host::platform
