/*
 * Puts new content in a locked temporary file beside the target, then renames it over the target.
 * The writer's stream and writeBesideTarget() share one failure record, so an error met while
 * writing is still known once the stream is gone. Each later step runs only while that record is
 * clear, and the rename comes last.
 */
#include "FileReplacement.h"

#include <cerrno>
#include <cstring>

namespace orvane
{
namespace
{
// The temporary file, and the first failure met while writing it.
struct TemporaryFile
{
    platform::OpenFile& opened;
    juce::Result failure = juce::Result::ok();
};

// Writes every byte; the first failure sticks, so that a writer that ignores return values
// still fails the replacement.
class TemporaryFileStream final : public juce::OutputStream
{
public:
    explicit TemporaryFileStream (std::shared_ptr<TemporaryFile> f) : file (std::move (f)) {}

    bool write (const void* data, size_t size) override
    {
        if (file->failure.wasOk())
            file->failure = file->opened.writeAll (data, size);

        // The position advances only after a successful write, and once a failure is recorded
        // nothing more reaches the file.
        if (file->failure.wasOk())
            position += (juce::int64) size;
        return file->failure.wasOk();
    }

    bool setPosition (juce::int64 newPosition) override
    {
        if (file->failure.wasOk())
            file->failure = file->opened.seekTo (newPosition);

        position = newPosition;
        return file->failure.wasOk();
    }

    juce::int64 getPosition() override { return position; }
    void flush() override {}

private:
    std::shared_ptr<TemporaryFile> file;
    juce::int64 position = 0;
};

juce::Result failure (const juce::File& target, const juce::String& why)
{
    return juce::Result::fail ("cannot write " + target.getFullPathName() + ": " + why);
}
} // namespace

juce::Result writeBesideTarget (const juce::File& target, const StreamWriter& write, LockedTemporaryFile& written)
{
    if (target.isDirectory())
        return juce::Result::fail ("it is a folder");

    // Beside the target, so that the final rename never crosses file systems.
    juce::String error;
    auto temporary = LockedTemporaryFile::createBeside (target, error);
    if (! temporary.isOpen())
        return juce::Result::fail (error);

    // The record refers to the OpenFile inside `temporary`, so the writer must be done with the
    // stream before it returns.
    auto file = std::make_shared<TemporaryFile> (TemporaryFile { temporary.getOpenFile() });
    const bool complete = write (std::make_unique<TemporaryFileStream> (file));

    if (file->failure.wasOk())
        file->failure = file->opened.takeAccessOf (target);

    if (file->failure.wasOk())
        file->failure = file->opened.flushToDisk();

    // A writer that returns false with no recorded stream error gets the general I/O error; a
    // recorded one is kept because it names the real cause.
    if (file->failure.wasOk() && ! complete)
        file->failure = juce::Result::fail (juce::String::fromUTF8 (std::strerror (EIO)));

    // A failed file goes with `temporary`.
    if (file->failure.failed())
        return file->failure;

    // Ownership moves to the caller with the lock still held; a temporary file `written` held
    // before is removed by the assignment.
    written = std::move (temporary);
    return juce::Result::ok();
}

juce::Result replaceFileContents (const juce::File& target, const StreamWriter& write)
{
    LockedTemporaryFile written;
    if (const auto result = writeBesideTarget (target, write, written); result.failed())
        return failure (target, result.getErrorMessage());

    // If the rename fails, `written` still owns the temporary file and removes it on return.
    if (const auto moved = written.moveTo (target); moved.failed())
        return failure (target, moved.getErrorMessage());

    return juce::Result::ok();
}

juce::Result replaceFileContents (const juce::File& target, const void* data, size_t size)
{
    return replaceFileContents (target, [data, size] (std::unique_ptr<juce::OutputStream> stream) {
        return stream->write (data, size);
    });
}
} // namespace orvane
