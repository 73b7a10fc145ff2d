#pragma once

#include <juce_core/juce_core.h>

namespace orvane
{
// A new file beside a target, hidden under a name of its own (".take.wav.orvane-tmp.AbC123"),
// that holds an exclusive flock for as long as this object lives. The system drops the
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
    // none (isOpen() false) and the system's error in `error`.
    static LockedTemporaryFile createBeside (const juce::File& target, int& error);

    // Removes the temporary files beside target (in its folder) whose writers are gone.
    static void removeAbandonedBeside (const juce::File& target);

    bool isOpen() const noexcept { return descriptor >= 0; }
    int getDescriptor() const noexcept { return descriptor; }
    const juce::File& getFile() const noexcept { return file; }

    // Gives the file the target's name; on failure it stays temporary, and errno says why.
    bool moveTo (const juce::File& target);

private:
    LockedTemporaryFile (juce::File file, int descriptor);
    void remove();

    juce::File file;
    int descriptor = -1;

    JUCE_DECLARE_NON_COPYABLE (LockedTemporaryFile)
};
} // namespace orvane
