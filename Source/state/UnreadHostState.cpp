#include "UnreadHostState.h"

namespace orvane
{
void UnreadHostState::keep (const void* data, int sizeInBytes, juce::MemoryBlock content)
{
    const std::lock_guard<std::mutex> lock (mutex);
    bytes = juce::MemoryBlock (data, data != nullptr ? (size_t) std::max (0, sizeInBytes) : 0);
    contentWhenKept = std::move (content);
    held = true;
}

void UnreadHostState::forget()
{
    const std::lock_guard<std::mutex> lock (mutex);
    release();
}

void UnreadHostState::release()
{
    bytes.reset();
    contentWhenKept.reset();
    held = false;
}

bool UnreadHostState::handBack (const juce::MemoryBlock& currentContent, juce::MemoryBlock* destination)
{
    const std::lock_guard<std::mutex> lock (mutex);

    if (! held.load())
        return false;

    if (currentContent != contentWhenKept)
    {
        release();
        return false;
    }

    if (destination != nullptr)
        *destination = bytes;

    return true;
}
} // namespace orvane
