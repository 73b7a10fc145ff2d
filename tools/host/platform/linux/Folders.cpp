#include "../Folders.h"

#include "platform/linux/SystemError.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane::host::platform
{
using orvane::platform::systemFailure;

juce::Result makeFolder (const juce::File& folder)
{
    if (::mkdir (folder.getFullPathName().toRawUTF8(), 0777) != 0 && errno != EEXIST)
        return systemFailure();
    return juce::Result::ok();
}

// rename() takes the place of an empty folder itself.
juce::Result moveFolder (const juce::File& folder, const juce::File& destination)
{
    if (std::rename (folder.getFullPathName().toRawUTF8(), destination.getFullPathName().toRawUTF8()) != 0)
        return systemFailure();
    return juce::Result::ok();
}

// rmdir refuses a folder that holds anything.
void removeEmptyFolder (const juce::File& folder)
{
    ::rmdir (folder.getFullPathName().toRawUTF8());
}
} // namespace orvane::host::platform
