/*
 * Checks the factory HRTF sets compiled into the program against their source files and the
 * factory table, then their lookup by name and their contents. The factory table, the compiled
 * name list and the embedded views share one order, so an index means the same set in all three.
 */
#include "hrtf/OrvaneHrtfData.h"

#include "SofaTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using namespace orvane;

// Resources/hrtf/<stem>.ovhrtf is compiled as <stem>_ovhrtf.
juce::String fileNameOf (const char* resourceName)
{
    // Swaps the ending only: "hutubs_small_ovhrtf" gives "hutubs_small.ovhrtf", with the other
    // underscore kept.
    return juce::String (resourceName).upToLastOccurrenceOf ("_ovhrtf", false, false) + ".ovhrtf";
}

// The compiled list follows the factory table, and each set's name gives the bytes of its
// own file in Resources/hrtf.
TEST (HrtfDataTest, EachFactorySetsNameGivesTheBytesOfItsFile)
{
    // Read when the test runs, so the source tree must still be at the path given to the build.
    const auto folder = juce::File (ORVANE_SOURCE_DIR).getChildFile ("Resources/hrtf");
    const auto views = OrvaneHrtfData::embeddedProfiles();

    for (int i = 0; i < embeddedHrtfProfileCount; ++i)
    {
        const char* name = factoryHrtfSets[i].resourceName;
        SCOPED_TRACE (name);
        EXPECT_STREQ (OrvaneHrtfData::namedResourceList[(size_t) i], name);
        EXPECT_EQ (juce::String (OrvaneHrtfData::originalFilenames[(size_t) i]), fileNameOf (name));
        EXPECT_EQ (juce::String (OrvaneHrtfData::getNamedResourceOriginalFilename (name)), fileNameOf (name));

        juce::MemoryBlock file;
        ASSERT_TRUE (folder.getChildFile (fileNameOf (name)).loadFileAsData (file));
        int size = -1;
        const char* data = OrvaneHrtfData::getNamedResource (name, size);
        // Has to hold before memcmp, which reads the file's length from both buffers.
        ASSERT_EQ ((size_t) size, file.getSize());
        EXPECT_EQ (std::memcmp (data, file.getData(), file.getSize()), 0);
        // The same address, not just equal bytes: the view refers to the compiled data without a
        // copy.
        EXPECT_EQ (views[(size_t) i].data, data);
        EXPECT_EQ (views[(size_t) i].size, file.getSize());
    }
}

TEST (HrtfDataTest, LookupIsExactAndCaseSensitive)
{
    // Near misses of a real name: other case, a trailing space, a lost last letter, a dot for the
    // underscore.
    const char* const wrongNames[] = {
        "FABIAN_OVHRTF", "Fabian_ovhrtf", "fabian_ovhrtf ", "fabian_ovhrt", "fabian.ovhrtf", "", nullptr,
    };

    for (const char* name : wrongNames)
    {
        SCOPED_TRACE (name == nullptr ? "null" : name);
        int size = -1;
        EXPECT_EQ (OrvaneHrtfData::getNamedResource (name, size), nullptr);
        // A miss must overwrite the size, or a caller would keep the one from an earlier lookup.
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
        EXPECT_NEAR (orvane::test::frontalEnergy (block), 1.0, 1.0e-6);
        // The mean peak of the frontal responses lies within one sample of the 96 samples of
        // latency in the header.
        EXPECT_NEAR (orvane::test::meanFrontalPeak (block), 96.0, 1.0);
    }
}
} // namespace
