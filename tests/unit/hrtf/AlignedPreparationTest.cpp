#include "SyntheticHrtfProfile.h"
#include "hrtf/CustomHrtfSlot.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using namespace orvane;

namespace
{
constexpr auto live = HrtfSetStore::Readiness::selectedFirst;
constexpr auto offline = HrtfSetStore::Readiness::everySet;
constexpr auto selected = HrtfProfile::fabian;

// What each choice renders now: the identity of its prepared set, 0 while there is none.
using SetsInUse = std::array<std::uint64_t, hrtfProfileCount>;

SetsInUse setsInUse (const HrtfEngine& engine)
{
    const auto& sets = engine.getSets();
    const auto custom = sets.readCustomRealtime();
    const auto alignedCustom = sets.readAlignedCustomRealtime();
    SetsInUse identities {};

    for (int choice = 0; choice < hrtfProfileCount; ++choice)
        if (const auto* set = sets.availableSet (choice, custom.get(), alignedCustom.get()))
            identities[(size_t) choice] = set->identity;

    return identities;
}

// The factory sets, and a custom set restored before the first preparation as when a
// project opens, prepared as the processor prepares them.
struct Instance
{
    Instance (SharedPreparedSets& process, ResponseForm form) : engine (process)
    {
        static const test::SyntheticHrtfProfile custom (test::decayingNoise (3));
        slot.setResponseForm (form, selected);
        EXPECT_TRUE (slot.restore ({ juce::MemoryBlock (custom.view().data, custom.view().size), "custom", {} }));
    }

    void prepare (double rate, HrtfSetStore::Readiness readiness)
    {
        EXPECT_GT (slot.prepareEngine (rate, selected, readiness), 0);
    }

    HrtfEngine engine;
    CustomHrtfSlot slot { engine, [] { return false; } };
};
} // namespace

// Playing live, a first preparation at a rate builds no aligned form before it returns:
// each set is heard as it is until its own is built in the background. Offline, every
// aligned form is built first. Later preparations at that rate, live or offline, find them
// built: nothing is built again and nothing waits for the background. At another rate, the
// sets start over as they are.
TEST (AlignedPreparation, IsBuiltInTheBackgroundWhenLiveAndKeptByLaterPreparations)
{
    for (const auto first : { live, offline })
    {
        SCOPED_TRACE (first == live ? "first preparation live" : "first preparation offline");
        SharedPreparedSets process (SharedPreparedSets::Background::whenAsked);
        Instance grid (process, ResponseForm::grid), aligned (process, ResponseForm::aligned);
        grid.prepare (48000.0, first);
        aligned.prepare (48000.0, first);

        const auto asTheyAre = setsInUse (grid.engine);
        const auto beforeTheBackground = setsInUse (aligned.engine);
        EXPECT_NE (asTheyAre[(size_t) selected], 0u);
        EXPECT_NE (asTheyAre[(size_t) HrtfProfile::customSofa], 0u);

        process.buildWaiting();
        const auto gridBuilt = setsInUse (grid.engine);
        const auto alignedBuilt = setsInUse (aligned.engine);

        for (size_t choice = 0; choice < alignedBuilt.size(); ++choice)
        {
            SCOPED_TRACE (choice);
            EXPECT_NE (alignedBuilt[choice], 0u);
            EXPECT_NE (alignedBuilt[choice], gridBuilt[choice]);
            EXPECT_EQ (beforeTheBackground[choice], first == live ? asTheyAre[choice] : alignedBuilt[choice]);
        }

        for (const auto again : { live, offline, live })
        {
            aligned.prepare (48000.0, again);
            EXPECT_EQ (setsInUse (aligned.engine), alignedBuilt);
        }

        grid.prepare (96000.0, live);
        aligned.prepare (96000.0, live);
        EXPECT_EQ (setsInUse (aligned.engine), setsInUse (grid.engine));
    }
}
