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
    return ::mkdir (folder.getFullPathName().toRawUTF8(), 0777) != 0 && errno != EEXIST ? systemFailure() : juce::Result::ok();
}

// rename() takes the place of an empty folder itself.
juce::Result moveFolder (const juce::File& folder, const juce::File& destination)
{
    return std::rename (folder.getFullPathName().toRawUTF8(), destination.getFullPathName().toRawUTF8()) != 0 ? systemFailure()
                                                                                                               : juce::Result::ok();
}

// rmdir refuses a folder that holds anything.
void removeEmptyFolder (const juce::File& folder)
{
    ::rmdir (folder.getFullPathName().toRawUTF8());
}
} // namespace orvane::host::platform
