#include "../ReplacingRename.h"

#include "SystemError.h"
#include "WidePath.h"

#include <windows.h>

namespace orvane::platform
{
// rename() refuses an existing target on Windows. Write-through: the call returns once the
// new name is on the disk.
juce::Result renameReplacing (const juce::File& file, const juce::File& target)
{
    return ::MoveFileExW (widePath (file).c_str(), widePath (target).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? juce::Result::ok()
               : systemFailure();
}
} // namespace orvane::platform
