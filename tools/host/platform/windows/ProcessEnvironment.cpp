#include "../ProcessEnvironment.h"

#include <windows.h>

#include <cstdlib>

namespace orvane::host::platform
{
// The C runtime keeps its own copy of the environment, which std::getenv reads; the
// process's block is what a module with a runtime of its own copies when it loads.
void setEnvironmentVariable (const juce::String& name, const juce::String& value)
{
    const auto wideName = name.toWideCharPointer();
    const auto wideValue = value.toWideCharPointer();
    ::SetEnvironmentVariableW (wideName, wideValue);
    ::_wputenv_s (wideName, wideValue);
}
} // namespace orvane::host::platform
