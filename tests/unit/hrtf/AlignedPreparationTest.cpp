#include "SyntheticHrtfProfile.h"
#include "hrtf/CustomHrtfSlot.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <array>
#include <cstdint>
#include <optional>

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

// An import is a click in the window: with the aligned form on, the imported set is heard as
// it is at once and its aligned form follows from the background, never built while the
// window waits.
TEST (AlignedPreparation, OfAnImportedSetIsBuiltInTheBackground)
{
    const juce::File kemar ("/usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa");

    if (! kemar.existsAsFile())
        GTEST_SKIP() << "Debian's libmysofa1 sample file is not installed";

    SharedPreparedSets process (SharedPreparedSets::Background::whenAsked);
    Instance aligned (process, ResponseForm::aligned);
    aligned.prepare (48000.0, offline);
    const auto restoredAligned = setsInUse (aligned.engine)[(size_t) HrtfProfile::customSofa];

    std::optional<SofaImportOutcome> outcome;
    aligned.slot.importAsync (kemar, [&outcome] (SofaImportOutcome o) { outcome = o; });

    // A second here, minutes in a checked build on busy cores.
    for (int i = 0; i < 30000 && ! outcome.has_value(); ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

    ASSERT_TRUE (outcome.has_value());
    ASSERT_EQ (outcome->reason, SofaImportReason::imported);

    const auto& sets = aligned.engine.getSets();
    const auto imported = sets.getCustomProfile();
    ASSERT_NE (imported, nullptr);
    const auto heardAtOnce = setsInUse (aligned.engine)[(size_t) HrtfProfile::customSofa];
    EXPECT_EQ (heardAtOnce, imported->identity);
    EXPECT_NE (heardAtOnce, restoredAligned);

    process.buildWaiting();
    const auto heardLater = setsInUse (aligned.engine)[(size_t) HrtfProfile::customSofa];
    EXPECT_NE (heardLater, 0u);
    EXPECT_NE (heardLater, imported->identity);
}
