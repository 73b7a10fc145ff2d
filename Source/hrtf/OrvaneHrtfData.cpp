/*
 * Puts an exact name check in front of the generated resource lookup and lists the embedded
 * profiles in the order of factoryHrtfSets. Both public lookups go through positionOf first, and
 * embeddedProfiles uses the same route.
 */
#include "OrvaneHrtfData.h"

#include <cstring>

namespace orvane::OrvaneHrtfData
{
namespace
{
// The generated lookup compares hashes only: a name must first match one of ours exactly.
int positionOf (const char* resourceName)
{
    // strcmp must not be given null, so a null name skips the search and counts as unknown.
    if (resourceName != nullptr)
        for (int k = 0; k < namedResourceListSize; ++k)
            if (std::strcmp (resourceName, factoryHrtfSets[k].resourceName) == 0)
                return k;

    return -1;
}

std::array<const char*, namedResourceListSize> resourceNames()
{
    std::array<const char*, namedResourceListSize> names {};

    for (size_t k = 0; k < names.size(); ++k)
        names[k] = factoryHrtfSets[k].resourceName;

    return names;
}

std::array<const char*, namedResourceListSize> fileNames()
{
    std::array<const char*, namedResourceListSize> names {};

    for (size_t k = 0; k < names.size(); ++k)
        names[k] = OrvaneHrtfBlobs::getNamedResourceOriginalFilename (factoryHrtfSets[k].resourceName);

    return names;
}
} // namespace

// Index k means the same set in both arrays and in factoryHrtfSets.
const std::array<const char*, namedResourceListSize> namedResourceList = resourceNames();
const std::array<const char*, namedResourceListSize> originalFilenames = fileNames();

const char* getNamedResource (const char* resourceNameUTF8, int& dataSizeInBytes)
{
    dataSizeInBytes = 0;
    // The OrvaneHrtfBlobs qualifier is needed: without it the name would mean this very function,
    // which would call itself without end.
    return positionOf (resourceNameUTF8) < 0 ? nullptr
                                             : OrvaneHrtfBlobs::getNamedResource (resourceNameUTF8, dataSizeInBytes);
}

const char* getNamedResourceOriginalFilename (const char* resourceNameUTF8)
{
    return positionOf (resourceNameUTF8) < 0 ? nullptr
                                             : OrvaneHrtfBlobs::getNamedResourceOriginalFilename (resourceNameUTF8);
}

std::array<EmbeddedHrtfProfile, namedResourceListSize> embeddedProfiles()
{
    std::array<EmbeddedHrtfProfile, namedResourceListSize> profiles;

    for (size_t k = 0; k < profiles.size(); ++k)
    {
        int size = 0;
        const char* data = getNamedResource (factoryHrtfSets[k].resourceName, size);
        // A view only: the bytes stay where the generated lookup keeps them.
        profiles[k] = { data, (size_t) size };
    }

    return profiles;
}
} // namespace orvane::OrvaneHrtfData
