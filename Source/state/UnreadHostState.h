#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <mutex>

namespace orvane
{
// State bytes a host gave that could not be read, kept as they were so that saves can hand
// them back unchanged (a later version or a repair may still read them). Whether they are
// still to be handed back is the owner's decision. Any thread but the audio thread.
class UnreadHostState
{
public:
    void keep (const void* data, int sizeInBytes);
    void forget();

    bool isHeld() const noexcept { return held.load(); }

    // The kept bytes into destination; false, destination untouched, when none are kept.
    bool copyTo (juce::MemoryBlock& destination);

private:
    std::mutex mutex;
    juce::MemoryBlock bytes;
    std::atomic<bool> held { false };
};
} // namespace orvane
