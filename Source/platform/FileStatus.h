#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <optional>

namespace orvane::platform
{
// What the system knows of a file whatever names it has: which file it is, and whether it
// is a regular file (not a folder, a device, a pipe or, when not followed, a link).
struct FileStatus
{
    // The device and inode on Linux, the volume's serial number and the file's index on Windows.
    std::uint64_t volume = 0, index = 0;
    bool isRegular = false;

    bool isSameFileAs (const FileStatus& other) const noexcept { return volume == other.volume && index == other.index; }
};

enum class Links
{
    followed,
    notFollowed // a link is told about itself
};

// None when nothing of that name exists or the system cannot tell.
std::optional<FileStatus> statusOf (const juce::File& file, Links links);
} // namespace orvane::platform
