#pragma once

#include "RuntimeProfileFormat.h"

#include <array>

// The six factory HRTF profiles compiled into the plug-in, in the order of the
// factory profile choices.
namespace OrvaneHrtfData
{
extern const char* const sadie_ku100_ovhrtf;
constexpr int sadie_ku100_ovhrtfSize = 1751088;

extern const char* const sadie_kemar_ovhrtf;
constexpr int sadie_kemar_ovhrtfSize = 1751088;

extern const char* const fabian_ovhrtf;
constexpr int fabian_ovhrtfSize = 1751088;

extern const char* const hutubs_small_ovhrtf;
constexpr int hutubs_small_ovhrtfSize = 1751088;

extern const char* const hutubs_medium_ovhrtf;
constexpr int hutubs_medium_ovhrtfSize = 1751088;

extern const char* const hutubs_large_ovhrtf;
constexpr int hutubs_large_ovhrtfSize = 1751088;

constexpr int namedResourceListSize = 6;
extern const char* const namedResourceList[namedResourceListSize];
extern const char* const originalFilenames[namedResourceListSize];

// Exact, case-sensitive lookup; an unknown or null name gives null and a size of 0.
const char* getNamedResource (const char* resourceNameUTF8, int& dataSizeInBytes);

// The resource's original file name, or null.
const char* getNamedResourceOriginalFilename (const char* resourceNameUTF8);

// The six profiles as views, in the order of namedResourceList.
std::array<orvane::EmbeddedHrtfProfile, namedResourceListSize> embeddedProfiles();
} // namespace OrvaneHrtfData
