#pragma once

#include "state/FileReplacement.h"

#include <functional>
#include <vector>

namespace orvane::host
{
// Every file and folder one run writes (renders, states, plots, presets), put in place
// together at the end: until then each waits whole on the disk under a temporary name
// beside its place, and a run that fails before commit() leaves none of them behind, nor
// the folders made for them. What was there before stays as it was. A waiting file stays
// open and locked, so that another run writing into its folder never takes it for one a
// killed run left (LockedTemporaryFile.h).
class RunOutputs
{
public:
    RunOutputs() = default;
    ~RunOutputs();

    // A folder the outputs go into, made now with its missing parents.
    juce::Result makeFolder (const juce::File& folder);

    // Writes a file's content beside its place; whenPlaced runs once it is there (a summary
    // line). A failure says "cannot write PLACE: cause" and leaves nothing.
    juce::Result addFile (const juce::File& target, const orvane::StreamWriter& write,
                          std::function<void()> whenPlaced = {});

    // addFile in two halves, for files written on other threads at once: writeBeside runs
    // on any thread and leaves nothing when it fails; adoptFile, back on the run's thread,
    // takes the written file in as addFile would have.
    static juce::Result writeBeside (const juce::File& target, const orvane::StreamWriter& write,
                                     orvane::LockedTemporaryFile& written);
    void adoptFile (const juce::File& target, orvane::LockedTemporaryFile written, std::function<void()> whenPlaced = {});

    // Builds a folder whole beside its place: fill writes into the new, empty folder and
    // returns the cause of a failure. An existing folder there is replaced whole.
    using FolderFiller = std::function<juce::Result (const juce::File& folder)>;
    juce::Result addFolder (const juce::File& target, const FolderFiller& fill, std::function<void()> whenPlaced = {});

    // Puts everything in place in the order added, then runs what waited for it. Throws a
    // HostFailure when a place refuses.
    void commit();

private:
    // A file waits in its locked temporary file, a folder in a temporary folder.
    struct Waiting
    {
        juce::File target;
        orvane::LockedTemporaryFile temporaryFile;
        juce::File temporaryFolder;
        std::function<void()> whenPlaced;
    };

    void place (Waiting& output);

    std::vector<Waiting> waiting;
    juce::Array<juce::File> madeFolders; // outermost first
    bool committed = false;

    JUCE_DECLARE_NON_COPYABLE (RunOutputs)
};
} // namespace orvane::host
