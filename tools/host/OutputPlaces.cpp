#include "OutputPlaces.h"

#include "HostFailure.h"
#include "platform/FileStatus.h"
#include "platform/Folders.h"
#include "platform/UniquePaths.h"
#include "state/LockedTemporaryFile.h"

namespace orvane::host
{
namespace
{
[[noreturn]] void refuse (const juce::File& place, const juce::String& why)
{
    throw HostFailure { "cannot write " + place.getFullPathName() + ": " + why };
}

bool isRegularFile (const juce::File& file)
{
    const auto status = orvane::platform::statusOf (file, orvane::platform::Links::followed);
    return status && status->isRegular;
}

// Makes and removes the temporary file a write of `target` starts with: why its folder
// refuses, or nothing.
juce::String refusalBeside (const juce::File& target)
{
    juce::String error;
    orvane::LockedTemporaryFile::createBeside (target, error);
    return error;
}

// Makes and removes a folder in an existing folder, hidden as the outputs' own temporary
// files are: why the folder refuses, or nothing.
juce::String refusalOfFolderIn (const juce::File& folder)
{
    juce::File probe;
    const auto made = orvane::platform::createUniqueFolder (folder.getChildFile (".orvane-host-probe.").getFullPathName(), probe);
    if (made.failed())
        return made.getErrorMessage();

    platform::removeEmptyFolder (probe);
    return {};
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
    if (const auto refusal = refusalBeside (target); refusal.isNotEmpty())
        refuse (target, refusal);
}

void checkFolderPlace (const juce::File& folder)
{
    if (folder.exists() && ! folder.isDirectory())
        refuse (folder, "it is not a folder");

    const auto refusal = folder.isDirectory() ? refusalBeside (folder.getChildFile ("orvane-host-probe"))
                                              : refusalOfFolderIn (nearestExistingFolder (folder, folder));
    if (refusal.isNotEmpty())
        refuse (folder, refusal);
}

void checkBundlePlace (const juce::File& bundle)
{
    if (bundle.exists() && ! bundle.isDirectory())
        refuse (bundle, "it is not a folder");

    for (const auto& entry : juce::RangedDirectoryIterator (bundle, false, "*", juce::File::findFilesAndDirectories))
        if (! entry.getFile().hasFileExtension ("ttl") || entry.isDirectory())
            refuse (bundle, "it holds " + entry.getFile().getFileName() + ", more than an LV2 preset");

    const auto refusal = refusalOfFolderIn (nearestExistingFolder (bundle.getParentDirectory(), bundle));
    if (refusal.isNotEmpty())
        refuse (bundle, refusal);
}
} // namespace orvane::host
