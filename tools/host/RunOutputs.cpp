/*
 * Stages a run's files and folders beside their targets, then moves them into place in one pass.
 * Adding an output leaves an entry in the waiting list; commit() walks that list in order through
 * place(), and the destructor clears up what was staged or made unless everything was placed.
 * Folders made on the way are listed separately, so that they can be removed again from the inside
 * out. Failures while staging come back as a juce::Result, failures while placing are thrown as a
 * HostFailure.
 */
#include "RunOutputs.h"

#include "HostFailure.h"
#include "platform/Folders.h"
#include "platform/UniquePaths.h"

namespace orvane::host
{
namespace
{
juce::Result cannotWrite (const juce::File& place, const juce::String& why)
{
    return juce::Result::fail ("cannot write " + place.getFullPathName() + ": " + why);
}

// A new, empty folder beside `place`, hidden until it takes the place's name.
juce::Result makeFolderBeside (const juce::File& place, const juce::String& purpose, juce::File& made)
{
    const auto nameStart = place.getSiblingFile ("." + place.getFileName() + purpose);
    return orvane::platform::createUniqueFolder (nameStart.getFullPathName(), made);
}
} // namespace

RunOutputs::~RunOutputs()
{
    if (committed)
        return;

    // File entries have no temporary folder and placed folders have theirs blanked, so both are
    // skipped. This has to come before the made folders are removed: they are empty only once the
    // temporaries inside them are gone.
    for (const auto& output : waiting)
        if (output.temporaryFolder != juce::File())
            output.temporaryFolder.deleteRecursively();
    waiting.clear(); // and with them their temporary files

    // Only emptied folders go.
    for (int i = madeFolders.size(); --i >= 0;)
        platform::removeEmptyFolder (madeFolders[i]);
}

juce::Result RunOutputs::makeFolder (const juce::File& folder)
{
    juce::Array<juce::File> missing;
    // Climbs to the nearest existing ancestor, inserting at the front so that parents are made
    // before children: for /a/b/c with only /a there, the list is /a/b, /a/b/c. A root is its own
    // parent, which ends the climb.
    for (auto f = folder; ! f.exists() && f.getParentDirectory() != f; f = f.getParentDirectory())
        missing.insert (0, f);

    for (const auto& f : missing)
    {
        if (const auto made = platform::makeFolder (f); made.failed())
            return cannotWrite (folder, made.getErrorMessage());
        // Recorded one at a time, so that the destructor also removes the first folders when a
        // later one fails.
        madeFolders.add (f);
    }

    // exists() is true for a plain file too, which ends the climb above with nothing to make; such
    // a file is refused here.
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

// Unlike addFile, this makes the target's parent folder itself, because the temporary folder is
// created in that parent.
juce::Result RunOutputs::addFolder (const juce::File& target, const FolderFiller& fill, std::function<void()> whenPlaced)
{
    if (const auto made = makeFolder (target.getParentDirectory()); made.failed())
        return made;

    juce::File temporary;
    if (const auto made = makeFolderBeside (target, ".", temporary); made.failed())
        return cannotWrite (target, made.getErrorMessage());

    if (const auto filled = fill (temporary); filled.failed())
    {
        // The folder is not in the waiting list yet, so the destructor would not know of it.
        temporary.deleteRecursively();
        return cannotWrite (target, filled.getErrorMessage());
    }

    waiting.push_back ({ target, {}, temporary, std::move (whenPlaced) });
    return juce::Result::ok();
}

void RunOutputs::place (Waiting& output)
{
    // An open temporary file marks a file entry; a folder entry holds a default one that was never
    // opened.
    if (output.temporaryFile.isOpen())
    {
        if (const auto moved = output.temporaryFile.moveTo (output.target); moved.failed())
            throw HostFailure { cannotWrite (output.target, moved.getErrorMessage()).getErrorMessage() };
        return;
    }

    // A folder cannot be renamed over a full one: the old one steps aside first, into an
    // empty folder of its own name, and comes back if the new one cannot take its place.
    juce::File previous;
    // If no folder is there, previous stays an empty File, and the steps below take that to mean
    // there is nothing to restore or delete.
    if (output.target.isDirectory())
    {
        auto aside = makeFolderBeside (output.target, ".previous.", previous);
        if (aside.wasOk())
            aside = platform::moveFolder (output.target, previous);

        if (aside.failed())
        {
            // Only an empty folder can be lying here, since the old one did not move into it.
            previous.deleteFile();
            throw HostFailure { cannotWrite (output.target, aside.getErrorMessage()).getErrorMessage() };
        }
    }

    if (const auto moved = platform::moveFolder (output.temporaryFolder, output.target); moved.failed())
    {
        if (previous != juce::File())
            platform::moveFolder (previous, output.target);
        throw HostFailure { cannotWrite (output.target, moved.getErrorMessage()).getErrorMessage() };
    }

    // The old content is deleted last, once the new folder has its name; until then it could still
    // be moved back.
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

    // Set only after every entry is placed, so a throw from place() leaves the clearing up to the
    // destructor. The callbacks run in a second pass, so none announces an output of a run whose
    // later output was refused.
    committed = true;
    for (const auto& output : waiting)
        if (output.whenPlaced)
            output.whenPlaced();
}
} // namespace orvane::host
