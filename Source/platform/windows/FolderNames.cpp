#include "../FolderNames.h"

#include "SystemError.h"
#include "WidePath.h"

#include <windows.h>

namespace orvane::platform
{
juce::StringArray namesIn (const juce::File& folder)
{
    juce::StringArray names;
    WIN32_FIND_DATAW found;
    const auto search = ::FindFirstFileExW (widePath (folder.getChildFile ("*")).c_str(), FindExInfoBasic, &found,
                                            FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return names;

    do
    {
        const juce::String name (found.cFileName);
        if (name != "." && name != "..")
            names.add (name);
    } while (::FindNextFileW (search, &found));

    ::FindClose (search);
    return names;
}

// rename() refuses an existing target on Windows. Write-through: the call returns once the
// new name is on the disk.
juce::Result renameReplacing (const juce::File& file, const juce::File& target)
{
    const DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    return ::MoveFileExW (widePath (file).c_str(), widePath (target).c_str(), flags) ? juce::Result::ok() : systemFailure();
}

// Windows may keep the name of a file still open until its last open closes, refusing to
// open it meanwhile.
void removeFileName (const juce::File& file)
{
    ::DeleteFileW (widePath (file).c_str());
}
} // namespace orvane::platform
