#include "LockedTemporaryFile.h"

#include "platform/FileStatus.h"
#include "platform/FolderNames.h"
#include "platform/UniquePaths.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace orvane
{
namespace
{
using platform::OpenFile;

// What follows the target's name, then six random letters and digits.
constexpr const char* nameTag = ".orvane-tmp.";
constexpr size_t randomLength = 6;

// The target's name as the temporary one starts with it, cut so that the whole stays within
// the longest name a folder takes (255 bytes), whatever the target's.
juce::String shortenedName (const juce::String& name)
{
    const int longest = 255 - 1 - (int) std::strlen (nameTag) - (int) randomLength;
    auto shortened = name;
    while (shortened.getNumBytesAsUTF8() > (size_t) longest)
        shortened = shortened.dropLastCharacters (1);
    return shortened;
}

bool isTemporaryName (const std::string& name)
{
    const std::string tag (nameTag);
    if (name.size() < 2 + tag.size() + randomLength || name[0] != '.')
        return false;

    const auto random = name.size() - randomLength;
    if (name.compare (random - tag.size(), tag.size(), tag) != 0)
        return false;

    for (auto i = random; i < name.size(); ++i)
        if (! std::isalnum ((unsigned char) name[i]))
            return false;
    return true;
}

// Whether the path still names the open file: a remover may have taken the name away.
bool namesOpenFile (const juce::File& path, const OpenFile& opened)
{
    const auto named = platform::statusOf (path, platform::Links::notFollowed);
    const auto open = opened.status();
    return named && open && named->isSameFileAs (*open);
}

// The writer's lock. Where the file system has no locks the file stays unlocked: no
// remover can take its lock either, so it is never taken for abandoned.
bool lockForWriting (OpenFile& opened)
{
    return opened.lockExclusively() != OpenFile::Lock::heldElsewhere;
}

void removeIfAbandoned (const juce::File& path)
{
    auto opened = OpenFile::openWithoutFollowing (path);
    if (! opened.isOpen())
        return;

    const auto status = opened.status();
    if (status && status->isRegular && opened.lockExclusively() == OpenFile::Lock::taken && namesOpenFile (path, opened))
        platform::removeFileName (path);
}
} // namespace

LockedTemporaryFile::LockedTemporaryFile (juce::File f, OpenFile o) : file (std::move (f)), opened (std::move (o)) {}

LockedTemporaryFile::LockedTemporaryFile (LockedTemporaryFile&& other) noexcept
    : file (std::move (other.file)), opened (std::move (other.opened))
{
}

LockedTemporaryFile& LockedTemporaryFile::operator= (LockedTemporaryFile&& other) noexcept
{
    if (this != &other)
    {
        remove();
        file = std::move (other.file);
        opened = std::move (other.opened);
    }
    return *this;
}

LockedTemporaryFile::~LockedTemporaryFile() { remove(); }

LockedTemporaryFile LockedTemporaryFile::createBeside (const juce::File& target, juce::String& error)
{
    removeAbandonedBeside (target);
    const auto pathStart = target.getSiblingFile ("." + shortenedName (target.getFileName()) + nameTag).getFullPathName();

    // A remover can open a new file before its writer locks it: it then holds the lock or
    // has removed the name, and the writer starts again under another name.
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        juce::File created;
        OpenFile opened;
        if (const auto made = platform::createUniqueFile (pathStart, created, opened); made.failed())
        {
            error = made.getErrorMessage();
            return {};
        }

        if (lockForWriting (opened) && namesOpenFile (created, opened))
            return { std::move (created), std::move (opened) };
    }

    error = juce::String::fromUTF8 (std::strerror (EEXIST));
    return {};
}

void LockedTemporaryFile::removeAbandonedBeside (const juce::File& target)
{
    const auto folder = target.getParentDirectory();

    for (const auto& name : platform::namesIn (folder))
        if (isTemporaryName (name.toStdString()))
            removeIfAbandoned (folder.getChildFile (name));
}

juce::Result LockedTemporaryFile::moveTo (const juce::File& target)
{
    if (const auto renamed = platform::renameReplacing (file, target); renamed.failed())
        return renamed;

    opened.close();
    file = juce::File();
    return juce::Result::ok();
}

// The name goes before the lock, so that it is never there unlocked.
void LockedTemporaryFile::remove()
{
    if (! opened.isOpen())
        return;

    platform::removeFileName (file);
    opened.close();
    file = juce::File();
}
} // namespace orvane
