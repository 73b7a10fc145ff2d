#include "LockedTemporaryFile.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace orvane
{
namespace
{
// What follows the target's name, then mkstemp's six letters and digits.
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
bool namesOpenFile (const char* path, int descriptor)
{
    struct stat named, open;
    return ::lstat (path, &named) == 0 && ::fstat (descriptor, &open) == 0
        && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// The writer's lock. Where the file system has no locks the file stays unlocked: no
// remover can take its lock either, so it is never taken for abandoned.
bool lockForWriting (int descriptor)
{
    return ::flock (descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

void removeIfAbandoned (const std::string& path)
{
    const int descriptor = ::open (path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0)
        return;

    struct stat info;
    if (::fstat (descriptor, &info) == 0 && S_ISREG (info.st_mode) && ::flock (descriptor, LOCK_EX | LOCK_NB) == 0
        && namesOpenFile (path.c_str(), descriptor))
        ::unlink (path.c_str());

    ::close (descriptor);
}
} // namespace

LockedTemporaryFile::LockedTemporaryFile (juce::File f, int d) : file (std::move (f)), descriptor (d) {}

LockedTemporaryFile::LockedTemporaryFile (LockedTemporaryFile&& other) noexcept
    : file (std::move (other.file)), descriptor (std::exchange (other.descriptor, -1))
{
}

LockedTemporaryFile& LockedTemporaryFile::operator= (LockedTemporaryFile&& other) noexcept
{
    if (this != &other)
    {
        remove();
        file = std::move (other.file);
        descriptor = std::exchange (other.descriptor, -1);
    }
    return *this;
}

LockedTemporaryFile::~LockedTemporaryFile() { remove(); }

LockedTemporaryFile LockedTemporaryFile::createBeside (const juce::File& target, int& error)
{
    removeAbandonedBeside (target);
    const auto pattern = target.getSiblingFile ("." + shortenedName (target.getFileName()) + nameTag + "XXXXXX")
                             .getFullPathName().toStdString();

    // A remover can open a new file before its writer locks it: it then holds the lock or
    // has removed the name, and the writer starts again under another name.
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        auto name = pattern;
        const int created = ::mkostemp (name.data(), O_CLOEXEC);
        if (created < 0)
        {
            error = errno;
            return {};
        }

        if (lockForWriting (created) && namesOpenFile (name.c_str(), created))
            return { juce::File (juce::String::fromUTF8 (name.c_str())), created };
        ::close (created);
    }

    error = EEXIST;
    return {};
}

void LockedTemporaryFile::removeAbandonedBeside (const juce::File& target)
{
    const auto folder = target.getParentDirectory().getFullPathName().toStdString();
    DIR* listing = ::opendir (folder.c_str());
    if (listing == nullptr)
        return;

    while (const auto* entry = ::readdir (listing))
        if (isTemporaryName (entry->d_name))
            removeIfAbandoned (folder + "/" + entry->d_name);

    ::closedir (listing);
}

bool LockedTemporaryFile::moveTo (const juce::File& target)
{
    if (std::rename (file.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) != 0)
        return false;

    ::close (std::exchange (descriptor, -1));
    file = juce::File();
    return true;
}

// The name goes before the lock, so that it is never there unlocked.
void LockedTemporaryFile::remove()
{
    if (descriptor < 0)
        return;

    ::unlink (file.getFullPathName().toRawUTF8());
    ::close (std::exchange (descriptor, -1));
    file = juce::File();
}
} // namespace orvane
