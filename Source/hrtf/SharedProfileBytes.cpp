/*
 * Shares one copy of equal byte blocks across the process. keep looks among the living copies of
 * the same size and fingerprint, returns one that matches, or else takes the given block over. The
 * table holds weak pointers, so a copy goes when its last holder does.
 */
#include "SharedProfileBytes.h"

#include "ProfilePreparation.h"

#include <algorithm>

namespace orvane
{
SharedProfileBytes& SharedProfileBytes::ofProcess()
{
    static SharedProfileBytes process;
    return process;
}

SharedProfileBytes::Bytes SharedProfileBytes::keep (juce::MemoryBlock bytes)
{
    const std::pair<size_t, std::uint64_t> key { bytes.getSize(),
                                                 fingerprintOf ({ bytes.getData(), bytes.getSize() }) };
    const std::lock_guard<std::mutex> lock (mutex);

    for (auto it = held.begin(); it != held.end();)
    {
        auto& copies = it->second;
        copies.erase (std::remove_if (copies.begin(), copies.end(), [] (const auto& c) { return c.expired(); }),
                      copies.end());
        // The entry for key stays even when empty, as the lookup below would only create it again.
        it = copies.empty() && it->first != key ? held.erase (it) : std::next (it);
    }

    // The fingerprint only narrows the search: bytes count as the same when they are.
    auto& sameKey = held[key];
    for (const auto& copy : sameKey)
        if (auto kept = copy.lock(); kept != nullptr && kept->matches (bytes.getData(), bytes.getSize()))
            return kept;

    auto kept = std::make_shared<const juce::MemoryBlock> (std::move (bytes));
    sameKey.push_back (kept);
    return kept;
}
} // namespace orvane
