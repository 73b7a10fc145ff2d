#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace orvane
{
// Runtime profile bytes kept once per process, found by content: instances that load the
// same imported set (the same project state on every track) hold one copy between them.
// Freed when the last holder lets go. Not for the audio thread.
class SharedProfileBytes
{
public:
    using Bytes = std::shared_ptr<const juce::MemoryBlock>;

    static SharedProfileBytes& ofProcess();

    // The process's copy of these bytes: one already held, or these, kept from now on.
    Bytes keep (juce::MemoryBlock bytes);

private:
    std::mutex mutex;
    std::map<std::pair<size_t, std::uint64_t>, std::vector<std::weak_ptr<const juce::MemoryBlock>>> held;
};
} // namespace orvane
