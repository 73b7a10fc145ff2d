/*
 * Keeps one copy of a block of bytes under a mutex, with an atomic flag that can be read without
 * the lock.
 */
#include "UnreadHostState.h"

namespace orvane
{
void UnreadHostState::keep (const void* data, int sizeInBytes)
{
    const std::lock_guard<std::mutex> lock (mutex);
    // Null data or a negative size becomes an empty block, which still counts as held.
    bytes = juce::MemoryBlock (data, data != nullptr ? (size_t) std::max (0, sizeInBytes) : 0);
    held = true;
}

void UnreadHostState::forget()
{
    const std::lock_guard<std::mutex> lock (mutex);
    bytes.reset();
    held = false;
}

bool UnreadHostState::copyTo (juce::MemoryBlock& destination)
{
    const std::lock_guard<std::mutex> lock (mutex);

    if (! held.load())
        return false;

    destination = bytes;
    return true;
}
} // namespace orvane
