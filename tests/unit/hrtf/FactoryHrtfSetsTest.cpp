/*
 * Ties the HRTF choice indices stored in projects to the sets they select. One table of index,
 * resource and host name is held against the factory table, against the data the engine prepares
 * and against the plugin's state loading. A last test walks the factory table itself and compares
 * it with the compiled resources.
 */
#include "hrtf/HrtfEngine.h"
#include "hrtf/OrvaneHrtfData.h"
#include "shell/PluginProcessor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

using namespace orvane;

namespace
{
// What every choice index stored in a project meant when the custom set was added: a
// new factory set must leave these as they are.
struct StoredChoice
{
    int index;
    const char* resource; // null for the custom set
    const char* hostName;
};

constexpr StoredChoice storedChoices[] = {
    { 0, "sadie_ku100_ovhrtf", "SADIE II - KU100" },  { 1, "sadie_kemar_ovhrtf", "SADIE II - KEMAR" },
    { 2, "fabian_ovhrtf", "FABIAN" },                 { 3, "hutubs_small_ovhrtf", "HUTUBS - Small" },
    { 4, "hutubs_medium_ovhrtf", "HUTUBS - Medium" }, { 5, "hutubs_large_ovhrtf", "HUTUBS - Large" },
    { 6, nullptr, "Custom SOFA" },
};

// Finds the bytes by name instead of by position, so a reordered factory table cannot move the
// expected data along with it. A name that isn't compiled in gives null data and size 0.
EmbeddedHrtfProfile resource (const char* name)
{
    int size = 0;
    const char* data = OrvaneHrtfData::getNamedResource (name, size);
    return { data, (size_t) size };
}
} // namespace

TEST (FactoryHrtfSets, StoredChoiceIndicesKeepTheirSets)
{
    for (const auto& c : storedChoices)
    {
        SCOPED_TRACE (c.hostName);
        const int position = factoryPositionOf (c.index);
        // A negative position must mean the custom set and nothing else. The check is fatal
        // because the position indexes factoryHrtfSets below.
        ASSERT_EQ (position < 0, c.resource == nullptr);
        EXPECT_STREQ (hrtfProfileHostNames()[(size_t) c.index], c.hostName);

        if (c.resource != nullptr)
            EXPECT_STREQ (factoryHrtfSets[position].resourceName, c.resource);
    }
}

// The engine, given the factory list, prepares for each stored index the set of its resource.
TEST (FactoryHrtfSets, EnginePreparesEachStoredIndexFromItsResource)
{
    HrtfEngine engine;
    ASSERT_TRUE (engine.prepare (44100.0, HrtfProfile::sadieKu100, OrvaneHrtfData::embeddedProfiles()));

    for (const auto& c : storedChoices)
    {
        if (c.resource == nullptr)
            continue;

        SCOPED_TRACE (c.resource);
        PreparedProfile expected;
        int taps = 0, latency = 0;
        // Decoded apart from the engine but at the same 44.1 kHz, so the two results can be
        // compared bit for bit.
        ASSERT_TRUE (HrtfEngine::decodeAndResample (resource (c.resource), 44100.0, expected, taps, latency));
        const auto& prepared = engine.getEmbeddedProfile ((HrtfProfile) c.index);
        // Fatal, since memcmp below reads expected.data.size() floats from both buffers.
        ASSERT_EQ (prepared.data.size(), expected.data.size());
        EXPECT_EQ (std::memcmp (prepared.data.data(), expected.data.data(), expected.data.size() * sizeof (float)), 0);
    }
}

// A project's stored raw value comes back as the same choice, named as before.
TEST (FactoryHrtfSets, StatesLoadToTheSameChoices)
{
    OrvaneAudioProcessor processor;
    auto* parameter = processor.getParameterState().getParameter ("hrtfProfile");
    ASSERT_NE (parameter, nullptr);

    for (const auto& c : storedChoices)
    {
        // The state holds the plain index, not a value normalised to 0..1: FABIAN is stored as 2.
        const auto xml = "<STATE><PARAM id=\"hrtfProfile\" value=\"" + juce::String (c.index) + "\"/></STATE>";
        juce::MemoryBlock bytes;
        juce::AudioProcessor::copyXmlToBinary (*juce::parseXML (xml), bytes);
        processor.setStateInformation (bytes.getData(), (int) bytes.getSize());

        EXPECT_EQ (processor.getParameterState().getRawParameterValue ("hrtfProfile")->load(), (float) c.index);
        EXPECT_EQ (parameter->getCurrentValueAsText(), c.hostName);
    }

    // The host is offered one name per profile, the custom set included.
    EXPECT_EQ (parameter->getAllValueStrings().size(), hrtfProfileCount);
}

TEST (FactoryHrtfSets, EverySetHasItsProfileAndItsTexts)
{
    std::set<std::string> resources;

    for (const auto& set : factoryHrtfSets)
    {
        SCOPED_TRACE (set.resourceName);
        // insert reports false in second when the name is already in the set, which marks a
        // resource used by two entries.
        EXPECT_TRUE (resources.insert (set.resourceName).second) << "listed twice";
        EXPECT_NE (resource (set.resourceName).data, nullptr) << "no profile in Resources/hrtf";

        for (const char* text : { set.hostName, set.buttonName, set.menuText, set.holds, set.licence })
            EXPECT_GT (std::strlen (text), 0u);
    }

    // The names are distinct and each has data, so equal counts mean that no compiled resource is
    // missing from the table.
    EXPECT_EQ ((int) resources.size(), OrvaneHrtfBlobs::namedResourceListSize);
}
