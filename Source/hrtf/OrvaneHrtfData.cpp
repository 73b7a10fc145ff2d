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

namespace
{
struct Resource
{
    const char* name;
    const char* fileName;
    const char* data;
    int size;
};

// The profiles, in the order of the factory profile choices.
#define ORVANE_HRTF_PROFILES(X) X (sadie_ku100) X (sadie_kemar) X (fabian) X (hutubs_small) X (hutubs_medium) X (hutubs_large)

// The sizes in the header are promised to its users; the compiled files must keep them.
#define ORVANE_HRTF_SIZE_CHECK(stem) \
    static_assert (OrvaneHrtfBlobs::stem##_ovhrtfSize == stem##_ovhrtfSize, #stem " changed size");
#define ORVANE_HRTF_RESOURCE(stem) { #stem "_ovhrtf", #stem ".ovhrtf", OrvaneHrtfBlobs::stem##_ovhrtf, stem##_ovhrtfSize },

ORVANE_HRTF_PROFILES (ORVANE_HRTF_SIZE_CHECK)
const Resource resources[namedResourceListSize] = { ORVANE_HRTF_PROFILES (ORVANE_HRTF_RESOURCE) };

#undef ORVANE_HRTF_RESOURCE
#undef ORVANE_HRTF_SIZE_CHECK
#undef ORVANE_HRTF_PROFILES

int indexOf (const char* resourceName)
{
    if (resourceName != nullptr)
        for (int i = 0; i < namedResourceListSize; ++i)
            if (std::strcmp (resourceName, resources[i].name) == 0)
                return i;

    return -1;
}
} // namespace

const char* const namedResourceList[namedResourceListSize] = {
    resources[0].name, resources[1].name, resources[2].name, resources[3].name, resources[4].name, resources[5].name,
};

const char* const originalFilenames[namedResourceListSize] = {
    resources[0].fileName, resources[1].fileName, resources[2].fileName,
    resources[3].fileName, resources[4].fileName, resources[5].fileName,
};

const char* getNamedResource (const char* resourceNameUTF8, int& dataSizeInBytes)
{
    const int index = indexOf (resourceNameUTF8);
    dataSizeInBytes = index < 0 ? 0 : resources[index].size;
    return index < 0 ? nullptr : resources[index].data;
}

const char* getNamedResourceOriginalFilename (const char* resourceNameUTF8)
{
    const int index = indexOf (resourceNameUTF8);
    return index < 0 ? nullptr : resources[index].fileName;
}

std::array<orvane::EmbeddedHrtfProfile, namedResourceListSize> embeddedProfiles()
{
    std::array<orvane::EmbeddedHrtfProfile, namedResourceListSize> profiles;

    for (size_t i = 0; i < profiles.size(); ++i)
        profiles[i] = { resources[i].data, (size_t) resources[i].size };

    return profiles;
}
} // namespace OrvaneHrtfData
