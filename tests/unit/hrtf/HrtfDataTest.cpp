#include "hrtf/OrvaneHrtfData.h"

#include "SofaTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using namespace orvane;

const char* const resourceNames[] = {
    "sadie_ku100_ovhrtf",  "sadie_kemar_ovhrtf",   "fabian_ovhrtf",
    "hutubs_small_ovhrtf", "hutubs_medium_ovhrtf", "hutubs_large_ovhrtf",
};

const char* const fileNames[] = {
    "sadie_ku100.ovhrtf",  "sadie_kemar.ovhrtf",   "fabian.ovhrtf",
    "hutubs_small.ovhrtf", "hutubs_medium.ovhrtf", "hutubs_large.ovhrtf",
};

// Later sets come after these six, which keep their places.
TEST (HrtfDataTest, ListsTheSixProfilesInFactoryOrder)
{
    ASSERT_GE (OrvaneHrtfData::namedResourceListSize, 6);

    for (int i = 0; i < 6; ++i)
    {
        EXPECT_STREQ (OrvaneHrtfData::namedResourceList[i], resourceNames[i]);
        EXPECT_STREQ (OrvaneHrtfData::originalFilenames[i], fileNames[i]);
        EXPECT_STREQ (OrvaneHrtfData::getNamedResourceOriginalFilename (resourceNames[i]), fileNames[i]);
    }
}

TEST (HrtfDataTest, NamedConstantsAndLookupAgree)
{
    const std::pair<const char*, int> constants[] = {
        { OrvaneHrtfData::sadie_ku100_ovhrtf, OrvaneHrtfData::sadie_ku100_ovhrtfSize },
        { OrvaneHrtfData::sadie_kemar_ovhrtf, OrvaneHrtfData::sadie_kemar_ovhrtfSize },
        { OrvaneHrtfData::fabian_ovhrtf, OrvaneHrtfData::fabian_ovhrtfSize },
        { OrvaneHrtfData::hutubs_small_ovhrtf, OrvaneHrtfData::hutubs_small_ovhrtfSize },
        { OrvaneHrtfData::hutubs_medium_ovhrtf, OrvaneHrtfData::hutubs_medium_ovhrtfSize },
        { OrvaneHrtfData::hutubs_large_ovhrtf, OrvaneHrtfData::hutubs_large_ovhrtfSize },
    };
    const auto views = OrvaneHrtfData::embeddedProfiles();

    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE (resourceNames[i]);
        int size = -1;
        EXPECT_EQ (OrvaneHrtfData::getNamedResource (resourceNames[i], size), constants[i].first);
        EXPECT_EQ (size, constants[i].second);
        EXPECT_EQ (views[(size_t) i].data, constants[i].first);
        EXPECT_EQ (views[(size_t) i].size, (size_t) constants[i].second);
    }
}

TEST (HrtfDataTest, FabianIsAFullProfile)
{
    int size = 0;
    const char* data = OrvaneHrtfData::getNamedResource ("fabian_ovhrtf", size);

    ASSERT_NE (data, nullptr);
    EXPECT_EQ (size, 1751088);
    EXPECT_EQ (std::memcmp (data, "OVHRTF", 6), 0);
}

TEST (HrtfDataTest, LookupIsExactAndCaseSensitive)
{
    const char* const wrongNames[] = {
        "FABIAN_OVHRTF", "Fabian_ovhrtf", "fabian_ovhrtf ", "fabian_ovhrt", "fabian.ovhrtf", "", nullptr,
    };

    for (const char* name : wrongNames)
    {
        SCOPED_TRACE (name == nullptr ? "null" : name);
        int size = -1;
        EXPECT_EQ (OrvaneHrtfData::getNamedResource (name, size), nullptr);
        EXPECT_EQ (size, 0);
        EXPECT_EQ (OrvaneHrtfData::getNamedResourceOriginalFilename (name), nullptr);
    }
}

// Every factory set follows the content conventions of converted profiles.
TEST (HrtfDataTest, EachEmbeddedProfileIsAValidConvertedProfile)
{
    const auto views = OrvaneHrtfData::embeddedProfiles();

    for (size_t i = 0; i < views.size(); ++i)
    {
        SCOPED_TRACE (OrvaneHrtfData::namedResourceList[i]);
        const auto& view = views[i];
        RuntimeHeader header;

        ASSERT_TRUE (validateRuntimeProfile (view));
        ASSERT_TRUE (parseHeader (view, header));
        EXPECT_EQ (header.sampleRate, 48000u);
        EXPECT_EQ (header.tapCount, 320u);
        EXPECT_EQ (header.latencySamples, 96u);

        const juce::MemoryBlock block (view.data, view.size);
        EXPECT_NEAR (orvanetest::frontalEnergy (block), 1.0, 1.0e-6);
        EXPECT_NEAR (orvanetest::meanFrontalPeak (block), 96.0, 1.0);
    }
}
} // namespace
