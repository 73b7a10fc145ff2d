#include "OutputPlaces.h"

#include "HostFailure.h"
#include "state/LockedTemporaryFile.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane::host
{
namespace
{
[[noreturn]] void refuse (const juce::File& place, const juce::String& why)
{
    throw HostFailure { "cannot write " + place.getFullPathName() + ": " + why };
}

juce::String lastError() { return juce::String::fromUTF8 (std::strerror (errno)); }

bool isRegularFile (const juce::File& file)
{
    struct stat info;
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
}

// The template of a probe folder in `folder`, hidden as the outputs' own temporary files are.
std::string probeName (const juce::File& folder)
{
    return folder.getChildFile (".orvane-host-probe.XXXXXX").getFullPathName().toStdString();
}

// Makes and removes the temporary file a write of `target` starts with: false with errno
// when its folder refuses.
bool takesFileBeside (const juce::File& target)
{
    int error = 0;
    if (orvane::LockedTemporaryFile::createBeside (target, error).isOpen())
        return true;
    errno = error;
    return false;
}

// Makes and removes a folder in an existing folder.
bool folderTakesFolders (const juce::File& folder)
{
    auto name = probeName (folder);
    if (::mkdtemp (name.data()) == nullptr)
        return false;
    ::rmdir (name.c_str());
    return true;
}

// The nearest folder above (or at) `place` that exists; refuses when that is not a folder.
juce::File nearestExistingFolder (const juce::File& place, const juce::File& refused)
{
    auto folder = place;
    while (! folder.exists() && folder.getParentDirectory() != folder)
        folder = folder.getParentDirectory();

    if (! folder.isDirectory())
        refuse (refused, folder.getFullPathName() + " is not a folder");
    return folder;
}
} // namespace

void checkFilePlace (const juce::File& target)
{
    if (target.isDirectory())
        refuse (target, "it is a folder");
    if (target.exists() && ! isRegularFile (target))
        refuse (target, "it is not a regular file");

    const auto folder = target.getParentDirectory();
    if (! folder.isDirectory())
        refuse (target, "no folder " + folder.getFullPathName());
    if (! takesFileBeside (target))
        refuse (target, lastError());
}

void checkFolderPlace (const juce::File& folder)
{
    if (folder.exists() && ! folder.isDirectory())
        refuse (folder, "it is not a folder");

    if (folder.isDirectory() ? ! takesFileBeside (folder.getChildFile ("orvane-host-probe"))
                             : ! folderTakesFolders (nearestExistingFolder (folder, folder)))
        refuse (folder, lastError());
}

void checkBundlePlace (const juce::File& bundle)
{
    if (bundle.exists() && ! bundle.isDirectory())
        refuse (bundle, "it is not a folder");

    for (const auto& entry : juce::RangedDirectoryIterator (bundle, false, "*", juce::File::findFilesAndDirectories))
        if (! entry.getFile().hasFileExtension ("ttl") || entry.isDirectory())
            refuse (bundle, "it holds " + entry.getFile().getFileName() + ", more than an LV2 preset");

    if (! folderTakesFolders (nearestExistingFolder (bundle.getParentDirectory(), bundle)))
        refuse (bundle, lastError());
}
} // namespace orvane::host
