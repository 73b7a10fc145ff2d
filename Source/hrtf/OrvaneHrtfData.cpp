#include "OrvaneHrtfData.h"

#include <OrvaneHrtfBlobs.h>

#include <cstring>

namespace OrvaneHrtfData
{
const char* const sadie_ku100_ovhrtf = OrvaneHrtfBlobs::sadie_ku100_ovhrtf;
const char* const sadie_kemar_ovhrtf = OrvaneHrtfBlobs::sadie_kemar_ovhrtf;
const char* const fabian_ovhrtf = OrvaneHrtfBlobs::fabian_ovhrtf;
const char* const hutubs_small_ovhrtf = OrvaneHrtfBlobs::hutubs_small_ovhrtf;
const char* const hutubs_medium_ovhrtf = OrvaneHrtfBlobs::hutubs_medium_ovhrtf;
const char* const hutubs_large_ovhrtf = OrvaneHrtfBlobs::hutubs_large_ovhrtf;

// The sizes above are promised to users of the header; the compiled files must keep them.
static_assert (OrvaneHrtfBlobs::sadie_ku100_ovhrtfSize == sadie_ku100_ovhrtfSize);
static_assert (OrvaneHrtfBlobs::sadie_kemar_ovhrtfSize == sadie_kemar_ovhrtfSize);
static_assert (OrvaneHrtfBlobs::fabian_ovhrtfSize == fabian_ovhrtfSize);
static_assert (OrvaneHrtfBlobs::hutubs_small_ovhrtfSize == hutubs_small_ovhrtfSize);
static_assert (OrvaneHrtfBlobs::hutubs_medium_ovhrtfSize == hutubs_medium_ovhrtfSize);
static_assert (OrvaneHrtfBlobs::hutubs_large_ovhrtfSize == hutubs_large_ovhrtfSize);

const char* const namedResourceList[namedResourceListSize] = {
    "sadie_ku100_ovhrtf", "sadie_kemar_ovhrtf",   "fabian_ovhrtf",
    "hutubs_small_ovhrtf", "hutubs_medium_ovhrtf", "hutubs_large_ovhrtf",
};

const char* const originalFilenames[namedResourceListSize] = {
    "sadie_ku100.ovhrtf", "sadie_kemar.ovhrtf",   "fabian.ovhrtf",
    "hutubs_small.ovhrtf", "hutubs_medium.ovhrtf", "hutubs_large.ovhrtf",
};

namespace
{
int indexOf (const char* resourceName)
{
    if (resourceName != nullptr)
        for (int i = 0; i < namedResourceListSize; ++i)
            if (std::strcmp (resourceName, namedResourceList[i]) == 0)
                return i;

    return -1;
}
} // namespace

const char* getNamedResource (const char* resourceNameUTF8, int& dataSizeInBytes)
{
    const char* const data[namedResourceListSize] = {
        sadie_ku100_ovhrtf,  sadie_kemar_ovhrtf,   fabian_ovhrtf,
        hutubs_small_ovhrtf, hutubs_medium_ovhrtf, hutubs_large_ovhrtf,
    };
    const int sizes[namedResourceListSize] = {
        sadie_ku100_ovhrtfSize,  sadie_kemar_ovhrtfSize,   fabian_ovhrtfSize,
        hutubs_small_ovhrtfSize, hutubs_medium_ovhrtfSize, hutubs_large_ovhrtfSize,
    };

    const int index = indexOf (resourceNameUTF8);
    dataSizeInBytes = index < 0 ? 0 : sizes[index];
    return index < 0 ? nullptr : data[index];
}

const char* getNamedResourceOriginalFilename (const char* resourceNameUTF8)
{
    const int index = indexOf (resourceNameUTF8);
    return index < 0 ? nullptr : originalFilenames[index];
}

std::array<orvane::EmbeddedHrtfProfile, namedResourceListSize> embeddedProfiles()
{
    std::array<orvane::EmbeddedHrtfProfile, namedResourceListSize> profiles;

    for (int i = 0; i < namedResourceListSize; ++i)
    {
        int size = 0;
        profiles[(size_t) i].data = getNamedResource (namedResourceList[i], size);
        profiles[(size_t) i].size = (size_t) size;
    }

    return profiles;
}
} // namespace OrvaneHrtfData
