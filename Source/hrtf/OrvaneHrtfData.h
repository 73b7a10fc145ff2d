#pragma once

#include "FactoryHrtfSets.h"
#include "RuntimeProfileFormat.h"

#include <OrvaneHrtfBlobs.h>

#include <array>

// The factory HRTF profiles compiled into the plug-in, in the order of factoryHrtfSets.
namespace orvane::OrvaneHrtfData
{
// The byte arrays and their sizes by name (sadie_ku100_ovhrtf, sadie_ku100_ovhrtfSize...),
// as generated from Resources/hrtf.
using namespace OrvaneHrtfBlobs;

constexpr int namedResourceListSize = embeddedHrtfProfileCount;
static_assert (OrvaneHrtfBlobs::namedResourceListSize == namedResourceListSize,
               "every factory set needs its profile in Resources/hrtf, and every profile there a factory set");

extern const std::array<const char*, namedResourceListSize> namedResourceList;
extern const std::array<const char*, namedResourceListSize> originalFilenames;

// Exact, case-sensitive lookup; an unknown or null name gives null and a size of 0.
const char* getNamedResource (const char* resourceNameUTF8, int& dataSizeInBytes);

// The resource's original file name, or null.
const char* getNamedResourceOriginalFilename (const char* resourceNameUTF8);

// The profiles as views, in the order of namedResourceList.
std::array<EmbeddedHrtfProfile, namedResourceListSize> embeddedProfiles();
} // namespace orvane::OrvaneHrtfData
