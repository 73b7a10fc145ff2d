#include "../FileStatus.h"

#include "../OpenFile.h"
#include "WidePath.h"

#include <windows.h>

namespace orvane::platform
{
namespace
{
// A link followed leads to the file itself, whose own attributes may still say "reparse
// point" (a file of a cloud folder): only a link not followed is irregular for being one.
std::optional<FileStatus> statusOfOpen (HANDLE handle, bool linksAreIrregular)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (! ::GetFileInformationByHandle (handle, &info))
        return std::nullopt;

    const auto irregular = FILE_ATTRIBUTE_DIRECTORY | (linksAreIrregular ? FILE_ATTRIBUTE_REPARSE_POINT : 0);
    return FileStatus { info.dwVolumeSerialNumber, ((std::uint64_t) info.nFileIndexHigh << 32) | info.nFileIndexLow,
                        ::GetFileType (handle) == FILE_TYPE_DISK && (info.dwFileAttributes & irregular) == 0 };
}
} // namespace

// Opened for its attributes only, which no other open refuses; a folder opens with backup
// semantics only.
std::optional<FileStatus> statusOf (const juce::File& file, Links links)
{
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (links == Links::notFollowed ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    const auto handle = ::CreateFileW (widePath (file).c_str(), FILE_READ_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, flags,
                                       nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;

    const auto status = statusOfOpen (handle, links == Links::notFollowed);
    ::CloseHandle (handle);
    return status;
}

// An open file is never followed through a link (OpenFile::openWithoutFollowing).
std::optional<FileStatus> OpenFile::status() const
{
    return statusOfOpen (reinterpret_cast<HANDLE> (native), true);
}
} // namespace orvane::platform
