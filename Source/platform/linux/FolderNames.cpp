/*
 * Lists, replaces and removes names in a folder through direct system calls.
 */
#include "../FolderNames.h"

#include "SystemError.h"

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <unistd.h>

namespace orvane::platform
{
juce::StringArray namesIn (const juce::File& folder)
{
    juce::StringArray names;
    DIR* listing = ::opendir (folder.getFullPathName().toRawUTF8());
    // An unreadable or missing folder gives the same empty list as an empty one.
    if (listing == nullptr)
        return names;

    while (const auto* entry = ::readdir (listing))
        if (std::strcmp (entry->d_name, ".") != 0 && std::strcmp (entry->d_name, "..") != 0)
            names.add (juce::String::fromUTF8 (entry->d_name));

    ::closedir (listing);
    return names;
}

juce::Result renameReplacing (const juce::File& file, const juce::File& target)
{
    // rename replaces the target atomically, but only within one file system, hence the
    // same-folder rule.
    if (std::rename (file.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) != 0)
        return systemFailure();
    return juce::Result::ok();
}

void removeFileName (const juce::File& file)
{
    ::unlink (file.getFullPathName().toRawUTF8());
}
} // namespace orvane::platform
