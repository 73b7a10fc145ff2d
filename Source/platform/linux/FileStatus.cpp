/*
 * Reads a file's identity by name or from an open descriptor; both go through statusFrom, so the
 * results can be compared with isSameFileAs.
 */
#include "../FileStatus.h"

#include "../OpenFile.h"

#include <sys/stat.h>

namespace orvane::platform
{
namespace
{
FileStatus statusFrom (const struct stat& info)
{
    return { (std::uint64_t) info.st_dev, (std::uint64_t) info.st_ino, S_ISREG (info.st_mode) };
}
} // namespace

std::optional<FileStatus> statusOf (const juce::File& file, Links links)
{
    const auto path = file.getFullPathName();
    struct stat info;

    // lstat describes a link itself, so with notFollowed a link to a regular file has isRegular
    // false.
    if ((links == Links::followed ? ::stat (path.toRawUTF8(), &info) : ::lstat (path.toRawUTF8(), &info)) != 0)
        return std::nullopt;
    return statusFrom (info);
}

std::optional<FileStatus> OpenFile::status() const
{
    struct stat info;

    if (::fstat ((int) native, &info) != 0)
        return std::nullopt;
    return statusFrom (info);
}
} // namespace orvane::platform
