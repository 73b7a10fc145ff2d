#pragma once

#include "FileStatus.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <optional>

namespace orvane::platform
{
// A file this process holds open, closed with this object. Each failure names its cause as
// the system gives it ("No space left on device").
class OpenFile
{
public:
    // How asking for a file's exclusive lock, without waiting, ended.
    enum class Lock
    {
        taken,
        heldElsewhere, // by another open of the file, in this process or another
        unsupported    // the file system has no such locks
    };

    OpenFile() = default;
    // Takes over the system's descriptor (Linux) or handle (Windows); -1 is neither's valid value.
    explicit OpenFile (std::intptr_t descriptorOrHandle) noexcept : native (descriptorOrHandle) {}
    OpenFile (OpenFile&& other) noexcept;
    OpenFile& operator= (OpenFile&& other) noexcept;
    ~OpenFile();

    // An existing file, opened to be locked and told apart; a symbolic link is not followed.
    // None (isOpen() false) when it cannot be opened.
    static OpenFile openWithoutFollowing (const juce::File& file);

    bool isOpen() const noexcept { return native != -1; }

    // Writes every byte, also when the system takes them in several parts.
    juce::Result writeAll (const void* data, size_t size);
    juce::Result seekTo (juce::int64 position);
    // Returns once the content is on the disk.
    juce::Result flushToDisk();
    // Gives the file the access the target has, so that a replaced file keeps it, or the
    // usual one for a new file.
    juce::Result takeAccessOf (const juce::File& target);

    // The system drops the lock with the last open of the file, and when the process dies.
    Lock lockExclusively();

    std::optional<FileStatus> status() const;

    void close() noexcept;

private:
    std::intptr_t native = -1;

    JUCE_DECLARE_NON_COPYABLE (OpenFile)
};
} // namespace orvane::platform
