#include "SyntheticHrtfProfile.h"
#include "hrtf/HrtfEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

using namespace orvane;
using orvane::test::SyntheticHrtfProfile;

namespace
{
// Six different sets, so that each slot is a set of its own.
struct SixSets
{
    SixSets()
    {
        for (std::uint32_t k = 0; k < profiles.size(); ++k)
        {
            profiles[k] = std::make_unique<SyntheticHrtfProfile> (test::decayingNoise (10 + k));
            views[k] = profiles[k]->view();
        }
    }

    std::array<std::unique_ptr<SyntheticHrtfProfile>, embeddedHrtfProfileCount> profiles;
    HrtfSetStore::FactoryProfiles views;
};

std::array<const float*, embeddedHrtfProfileCount> addressesOf (const HrtfEngine& engine)
{
    std::array<const float*, embeddedHrtfProfileCount> addresses {};
    for (int k = 0; k < embeddedHrtfProfileCount; ++k)
        addresses[(size_t) k] = engine.getEmbeddedProfile (factoryHrtfSets[k].choice).data.data();
    return addresses;
}

// A source turning once a second around the head, through a set, on a unit impulse train.
std::vector<float> render (HrtfEngine& engine, int selected, int start, int count)
{
    std::vector<float> out;
    for (int i = start; i < start + count; ++i)
    {
        const auto [l, r] = engine.renderSample (selected, (float) i * 360.0f / 48000.0f, 10.0f, i % 97 == 0 ? 1.0f : 0.0f);
        out.push_back (l);
        out.push_back (r);
    }
    return out;
}

TEST (SharedPreparedSets, InstancesAtOneRateHoldOneCopyAndTheLastToGoFreesIt)
{
    const SixSets factory;
    SharedPreparedSets process;

    {
        HrtfEngine a (process), b (process), other (process);
        ASSERT_TRUE (a.prepare (48000.0, HrtfProfile::sadieKu100, factory.views));
        ASSERT_TRUE (b.prepare (48000.0, HrtfProfile::fabian, factory.views));
        EXPECT_EQ (process.countHeld(), 6u);
        EXPECT_EQ (addressesOf (a), addressesOf (b));

        ASSERT_TRUE (other.prepare (96000.0, HrtfProfile::sadieKu100, factory.views));
        EXPECT_EQ (process.countHeld(), 12u);
        EXPECT_NE (addressesOf (other)[0], addressesOf (a)[0]);

        // The same custom set, loaded from two projects: one copy, found by its content.
        const SyntheticHrtfProfile custom (test::decayingNoise (3)), sameCustom (test::decayingNoise (3));
        ASSERT_TRUE (a.installCustomProfile (custom.view()));
        ASSERT_TRUE (b.installCustomProfile (sameCustom.view()));
        EXPECT_EQ (a.getCustomProfile(), b.getCustomProfile());
        EXPECT_EQ (process.countHeld(), 13u);

        // Preparing again at the same rate keeps the sets; at another, lets them go.
        ASSERT_TRUE (b.prepare (48000.0, HrtfProfile::sadieKu100, factory.views));
        EXPECT_EQ (addressesOf (a), addressesOf (b));
        ASSERT_TRUE (other.prepare (48000.0, HrtfProfile::sadieKu100, factory.views));
        EXPECT_EQ (process.countHeld(), 7u);
    }

    EXPECT_EQ (process.countHeld(), 0u);
}

TEST (SharedPreparedSets, InstancesPreparingAtTheSameMomentBuildEachSetOnce)
{
    const SixSets factory;
    SharedPreparedSets process;
    constexpr int count = 8;
    std::vector<std::unique_ptr<HrtfEngine>> engines;
    for (int i = 0; i < count; ++i)
        engines.push_back (std::make_unique<HrtfEngine> (process));

    std::atomic<int> waiting { count };
    std::vector<std::thread> threads;
    for (auto& engine : engines)
        threads.emplace_back ([&engine, &waiting, &factory] {
            --waiting;
            while (waiting > 0)
                std::this_thread::yield();
            EXPECT_TRUE (engine->prepare (96000.0, HrtfProfile::hutubsSmall, factory.views));
        });

    for (auto& t : threads)
        t.join();

    EXPECT_EQ (process.countHeld(), 6u);
    for (const auto& engine : engines)
        EXPECT_EQ (addressesOf (*engine), addressesOf (*engines[0]));

    // Built once: the copy every instance holds is the same as one built alone.
    PreparedProfile alone;
    int taps = 0, latency = 0;
    ASSERT_TRUE (HrtfEngine::decodeAndResample (factory.views[3], 96000.0, alone, taps, latency));
    EXPECT_EQ (engines[5]->getEmbeddedProfile (HrtfProfile::hutubsSmall).data, alone.data);
}

// Playing live, only the selected set is built before the first block. A change to a set
// still being built keeps the set in use, and starts the usual transition once it is ready.
TEST (SharedPreparedSets, ASetStillBeingBuiltLeavesTheSetInUseUntilItIsReady)
{
    const SixSets factory;
    SharedPreparedSets lazyProcess (SharedPreparedSets::Background::whenAsked), readyProcess;
    HrtfEngine lazy (lazyProcess), ready (readyProcess);

    ASSERT_TRUE (lazy.prepare (48000.0, HrtfProfile::sadieKu100, factory.views, HrtfSetStore::Readiness::selectedFirst));
    ASSERT_TRUE (ready.prepare (48000.0, HrtfProfile::sadieKu100, factory.views));
    const int fabian = (int) HrtfProfile::fabian;
    EXPECT_TRUE (lazy.isPending (fabian));
    EXPECT_TRUE (lazy.isAvailable (fabian));
    EXPECT_TRUE (lazy.isAvailableForAudio (fabian));
    EXPECT_EQ (lazy.getLatencySamples(), 96);

    // Asked for FABIAN while it is built: the same as staying on the KU100, through a
    // reset too (binaural switched on), which must still clear the input history.
    EXPECT_EQ (render (lazy, fabian, 0, 3000), render (ready, 0, 0, 3000));
    lazy.reset (HrtfProfile::fabian, 90.0f, 0.0f);
    ready.reset (HrtfProfile::sadieKu100, 90.0f, 0.0f);
    EXPECT_EQ (render (lazy, fabian, 0, 3000), render (ready, 0, 0, 3000));

    lazyProcess.buildWaiting();
    EXPECT_FALSE (lazy.isPending (fabian));

    // Then the same transition as a change at that moment with every set ready.
    const auto afterBuild = render (lazy, fabian, 3000, 6000);
    EXPECT_EQ (afterBuild, render (ready, fabian, 3000, 6000));

    HrtfEngine stayed (readyProcess);
    ASSERT_TRUE (stayed.prepare (48000.0, HrtfProfile::sadieKu100, factory.views));
    render (stayed, 0, 0, 3000);
    EXPECT_NE (afterBuild, render (stayed, 0, 3000, 6000));
}

TEST (SharedPreparedSets, BytesThatMakeNoSetAreRefusedWithoutBuilding)
{
    const SyntheticHrtfProfile good (test::decayingNoise (1));
    SharedPreparedSets process;

    const auto cut = process.find ({ good.view().data, good.view().size - 1 }, 48000.0);
    EXPECT_TRUE (cut->hasFailed());
    EXPECT_FALSE (process.build (*cut));

    SyntheticHrtfProfile damaged (test::decayingNoise (1));
    damaged.setBodyValue (7, std::nanf (""));
    const auto nan = process.find (damaged.view(), 48000.0);
    EXPECT_TRUE (nan->isPending()); // its header is sound
    EXPECT_FALSE (process.build (*nan));
    EXPECT_TRUE (nan->hasFailed());
    EXPECT_EQ (nan->built(), nullptr);
}
} // namespace
