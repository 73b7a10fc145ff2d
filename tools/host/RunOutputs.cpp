#include "RunOutputs.h"

#include "HostFailure.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane::host
{
namespace
{
juce::String lastError() { return juce::String::fromUTF8 (std::strerror (errno)); }

juce::Result cannotWrite (const juce::File& place, const juce::String& why)
{
    return juce::Result::fail ("cannot write " + place.getFullPathName() + ": " + why);
}

// A new, empty folder beside `place`, hidden until it takes the place's name.
juce::File makeFolderBeside (const juce::File& place, const juce::String& purpose)
{
    auto name = place.getSiblingFile ("." + place.getFileName() + purpose + "XXXXXX").getFullPathName().toStdString();
    if (::mkdtemp (name.data()) == nullptr)
        return {};
    return juce::File (juce::String::fromUTF8 (name.c_str()));
}

bool renameTo (const juce::File& from, const juce::File& to)
{
    return std::rename (from.getFullPathName().toRawUTF8(), to.getFullPathName().toRawUTF8()) == 0;
}
} // namespace

RunOutputs::~RunOutputs()
{
    if (committed)
        return;

    for (const auto& output : waiting)
        if (output.temporaryFolder != juce::File())
            output.temporaryFolder.deleteRecursively();
    waiting.clear(); // and with them their temporary files

    // Only emptied folders go: rmdir refuses one that holds anything.
    for (int i = madeFolders.size(); --i >= 0;)
        ::rmdir (madeFolders[i].getFullPathName().toRawUTF8());
}

juce::Result RunOutputs::makeFolder (const juce::File& folder)
{
    juce::Array<juce::File> missing;
    for (auto f = folder; ! f.exists() && f.getParentDirectory() != f; f = f.getParentDirectory())
        missing.insert (0, f);

    for (const auto& f : missing)
    {
        if (::mkdir (f.getFullPathName().toRawUTF8(), 0777) != 0 && errno != EEXIST)
            return cannotWrite (folder, lastError());
        madeFolders.add (f);
    }

    if (! folder.isDirectory())
        return cannotWrite (folder, "it is not a folder");
    return juce::Result::ok();
}

juce::Result RunOutputs::writeBeside (const juce::File& target, const orvane::StreamWriter& write,
                                      orvane::LockedTemporaryFile& written)
{
    if (const auto result = orvane::writeBesideTarget (target, write, written); result.failed())
        return cannotWrite (target, result.getErrorMessage());
    return juce::Result::ok();
}

void RunOutputs::adoptFile (const juce::File& target, orvane::LockedTemporaryFile written, std::function<void()> whenPlaced)
{
    waiting.push_back ({ target, std::move (written), {}, std::move (whenPlaced) });
}

juce::Result RunOutputs::addFile (const juce::File& target, const orvane::StreamWriter& write,
                                  std::function<void()> whenPlaced)
{
    orvane::LockedTemporaryFile written;
    if (const auto result = writeBeside (target, write, written); result.failed())
        return result;

    adoptFile (target, std::move (written), std::move (whenPlaced));
    return juce::Result::ok();
}

juce::Result RunOutputs::addFolder (const juce::File& target, const FolderFiller& fill, std::function<void()> whenPlaced)
{
    if (const auto made = makeFolder (target.getParentDirectory()); made.failed())
        return made;

    const auto temporary = makeFolderBeside (target, ".");
    if (temporary == juce::File())
        return cannotWrite (target, lastError());

    if (const auto filled = fill (temporary); filled.failed())
    {
        temporary.deleteRecursively();
        return cannotWrite (target, filled.getErrorMessage());
    }

    waiting.push_back ({ target, {}, temporary, std::move (whenPlaced) });
    return juce::Result::ok();
}

void RunOutputs::place (Waiting& output)
{
    if (output.temporaryFile.isOpen())
    {
        if (! output.temporaryFile.moveTo (output.target))
            throw HostFailure { cannotWrite (output.target, lastError()).getErrorMessage() };
        return;
    }

    // A folder cannot be renamed over a full one: the old one steps aside first, into an
    // empty folder of its own name, and comes back if the new one cannot take its place.
    juce::File previous;
    if (output.target.isDirectory())
    {
        previous = makeFolderBeside (output.target, ".previous.");
        if (previous == juce::File() || ! renameTo (output.target, previous))
        {
            const auto why = lastError();
            previous.deleteFile();
            throw HostFailure { cannotWrite (output.target, why).getErrorMessage() };
        }
    }

    if (! renameTo (output.temporaryFolder, output.target))
    {
        const auto why = lastError();
        if (previous != juce::File())
            renameTo (previous, output.target);
        throw HostFailure { cannotWrite (output.target, why).getErrorMessage() };
    }

    if (previous != juce::File())
        previous.deleteRecursively();
}

void RunOutputs::commit()
{
    for (size_t i = 0; i < waiting.size(); ++i)
    {
        place (waiting[i]);
        // Placed: no longer removed if a later one fails.
        waiting[i].temporaryFolder = juce::File();
    }

    committed = true;
    for (const auto& output : waiting)
        if (output.whenPlaced)
            output.whenPlaced();
}
} // namespace orvane::host
