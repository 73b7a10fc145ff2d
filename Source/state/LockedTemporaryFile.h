#pragma once

#include "platform/OpenFile.h"

#include <juce_core/juce_core.h>

namespace orvane
{
// A new file beside a target, hidden under a name of its own (".take.wav.orvane-tmp.AbC123"),
// that holds an exclusive lock for as long as this object lives. The system drops the
// locks of a process that dies, so a file of that name whose lock can be taken was left by
// a writer killed mid-write (kill -9, a power cut): removeAbandonedBeside() removes those,
// and never the file of a writer still at work. The file is removed with this object
// unless it has taken the target's name.
class LockedTemporaryFile
{
public:
    LockedTemporaryFile() = default;
    LockedTemporaryFile (LockedTemporaryFile&& other) noexcept;
    LockedTemporaryFile& operator= (LockedTemporaryFile&& other) noexcept;
    ~LockedTemporaryFile();

    // An empty file beside target, after the abandoned ones there are removed; on failure
    // none (isOpen() false) and the system's cause in `error`.
    static LockedTemporaryFile createBeside (const juce::File& target, juce::String& error);

    // Removes the temporary files beside target (in its folder) whose writers are gone.
    static void removeAbandonedBeside (const juce::File& target);

    bool isOpen() const noexcept { return opened.isOpen(); }
    platform::OpenFile& getOpenFile() noexcept { return opened; }
    const juce::File& getFile() const noexcept { return file; }

    // Gives the file the target's name; on failure it stays temporary, and the result says why.
    juce::Result moveTo (const juce::File& target);

private:
    LockedTemporaryFile (juce::File file, platform::OpenFile opened);
    void remove();

    juce::File file;
    platform::OpenFile opened;

    JUCE_DECLARE_NON_COPYABLE (LockedTemporaryFile)
};
} // namespace orvane
