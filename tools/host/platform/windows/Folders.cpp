#include "../Folders.h"

#include "platform/windows/SystemError.h"
#include "platform/windows/WidePath.h"

#include <windows.h>

namespace orvane::host::platform
{
using orvane::platform::systemFailure;
using orvane::platform::widePath;

juce::Result makeFolder (const juce::File& folder)
{
    return ::CreateDirectoryW (widePath (folder).c_str(), nullptr) != 0 || ::GetLastError() == ERROR_ALREADY_EXISTS
               ? juce::Result::ok()
               : systemFailure();
}

// Windows renames onto no existing name: an empty folder there goes first (a folder that
// holds anything stays, and the rename is refused).
juce::Result moveFolder (const juce::File& folder, const juce::File& destination)
{
    const auto to = widePath (destination);
    ::RemoveDirectoryW (to.c_str());
    return ::MoveFileW (widePath (folder).c_str(), to.c_str()) != 0 ? juce::Result::ok() : systemFailure();
}

// RemoveDirectoryW refuses a folder that holds anything.
void removeEmptyFolder (const juce::File& folder)
{
    ::RemoveDirectoryW (widePath (folder).c_str());
}
} // namespace orvane::host::platform
