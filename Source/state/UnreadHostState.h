#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <mutex>

namespace orvane
{
// State bytes a host gave that could not be read, kept for an instance that held nothing
// of the user's yet: every save hands them back unchanged, so that a later version or a
// repair can still read them, until the user's content differs from what it was when they
// were kept. Any thread but the audio thread.
class UnreadHostState
{
public:
    // Keeps a copy of the bytes against the user's content of the moment.
    void keep (const void* data, int sizeInBytes, juce::MemoryBlock content);
    void forget();

    bool isHeld() const noexcept { return held.load(); }

    // True while bytes are held and the content is still the one they were kept with; the
    // bytes then go to destination when one is given. Other content lets them go for good.
    bool handBack (const juce::MemoryBlock& currentContent, juce::MemoryBlock* destination);

private:
    void release();

    std::mutex mutex;
    juce::MemoryBlock bytes, contentWhenKept;
    std::atomic<bool> held { false };
};
} // namespace orvane
