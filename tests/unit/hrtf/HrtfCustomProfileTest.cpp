/*
 * Checks how the engine takes in a custom HRTF set next to the factory sets. A set is decoded and
 * resampled to the host rate, accepted only if its length and latency then match the prepared
 * ones, and served as choice 6. The tests also follow a set's lifetime when it is replaced or
 * cleared, and check that refused data changes nothing. The engine has to be prepared before a set
 * can be installed.
 */
#include "SyntheticHrtfProfile.h"
#include "hrtf/HrtfEngine.h"

#include <gtest/gtest.h>

#include <limits>

using namespace orvane;
using orvane::test::SyntheticHrtfProfile;

namespace
{
// The decoding that the engine's own result is compared with. It uses EXPECT because gtest's
// ASSERT macros need a function that returns void.
PreparedProfile decodedAt48k (const SyntheticHrtfProfile& profile)
{
    PreparedProfile out;
    int taps = 0, latency = 0;
    EXPECT_TRUE (HrtfEngine::decodeAndResample (profile.view(), 48000.0, out, taps, latency));
    return out;
}

class HrtfCustomProfile : public testing::Test
{
protected:
    // Preparing at 48 kHz fixes the length and latency that custom sets have to match. A fatal
    // failure here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE (engine.prepare (48000.0, HrtfProfile::sadieKu100, test::asEveryFactorySet (factory))); }

    const SyntheticHrtfProfile factory { test::decayingNoise (1) };
    HrtfEngine engine;
};

TEST (HrtfCustomProfileBeforePreparation, IsRefused)
{
    const SyntheticHrtfProfile custom (test::decayingNoise (2));
    HrtfEngine engine;

    EXPECT_FALSE (engine.installCustomProfile (custom.view()));
    EXPECT_FALSE (engine.isAvailable (6));
}

TEST_F (HrtfCustomProfile, IsInstalledWhenItsLengthAndLatencyMatchAtTheHostRate)
{
    struct Case
    {
        const char* what;
        SyntheticHrtfProfile::Header header;
        bool accepted;
    };

    // Length and latency are compared after conversion to 48 kHz: 294 taps at 44.1 kHz become 320,
    // and a latency of 88 becomes 95.8, rounded to 96. 642 taps at 96 kHz become 321, one too
    // many.
    const Case cases[] = {
        { "96 kHz, 640 taps, latency 192", { 96000, 640, 192 }, true },
        { "44.1 kHz, 294 taps, latency 88", { 44100, 294, 88 }, true },
        { "48 kHz, 320 taps, latency 95", { 48000, 320, 95 }, false },
        { "48 kHz, 321 taps, latency 96", { 48000, 321, 96 }, false },
        { "96 kHz, 642 taps, latency 192", { 96000, 642, 192 }, false },
    };

    for (const auto& c : cases)
    {
        // The cases share one engine, so a set accepted earlier would still make choice 6
        // available after a refusal.
        engine.clearCustomProfile();
        const SyntheticHrtfProfile custom (test::decayingNoise (2), c.header);

        EXPECT_EQ (engine.installCustomProfile (custom.view()), c.accepted) << c.what;
        EXPECT_EQ (engine.isAvailable (6), c.accepted) << c.what;

        if (c.accepted && engine.getCustomProfile() != nullptr)
        {
            EXPECT_EQ (engine.getCustomProfile()->data.size(), RuntimeProfileFormat::bodyValueCount (320)) << c.what;
        }
    }
}

TEST_F (HrtfCustomProfile, AtHalfItsRateKeepsEveryOtherSourceTapAtTwiceTheGain)
{
    const SyntheticHrtfProfile custom (test::decayingNoise (2), { 96000, 640, 192 });
    ASSERT_TRUE (engine.installCustomProfile (custom.view()));

    const int direction = test::gridDirection (120, -30);
    const auto source = custom.response (direction, 1);
    // Responses lie one after another, two ears per direction and 320 taps each; the + 1 picks the
    // second ear.
    const float* prepared = engine.getCustomProfile()->data.data() + (size_t) (direction * 2 + 1) * 320;

    for (int j = 0; j < 320; ++j)
        ASSERT_EQ (prepared[j], 2.0f * source[(size_t) (2 * j)]) << "tap " << j;
}

TEST_F (HrtfCustomProfile, DamagedBytesAreRefusedAndKeepThePreviousSet)
{
    const SyntheticHrtfProfile good (test::decayingNoise (2));
    SyntheticHrtfProfile damaged (test::decayingNoise (3));
    // A single value that isn't finite is enough to have the whole set refused.
    damaged.setBodyValue (0, std::numeric_limits<float>::infinity());

    ASSERT_TRUE (engine.installCustomProfile (good.view()));
    const auto installed = engine.getCustomProfile();

    EXPECT_FALSE (engine.installCustomProfile (damaged.view()));
    EXPECT_FALSE (engine.installCustomProfile ({}));
    // The pointers are compared, so the earlier set must be the same object and not a rebuilt
    // copy.
    EXPECT_EQ (engine.getCustomProfile(), installed);
}

TEST_F (HrtfCustomProfile, AReplacedSetIsFreedAsSoonAsNoRenderCanHoldIt)
{
    const SyntheticHrtfProfile first (test::decayingNoise (2));
    const SyntheticHrtfProfile second (test::decayingNoise (3));

    ASSERT_TRUE (engine.installCustomProfile (first.view()));
    // A weak pointer doesn't keep the set alive, so it shows when the engine lets go of it.
    std::weak_ptr<const PreparedProfile> firstSet = engine.getCustomProfile();
    // Uses the first set in a render that has ended before the replacement, which must leave no
    // claim on it.
    engine.renderSample (6, 30.0f, 0.0f, 1.0f);
    ASSERT_TRUE (engine.installCustomProfile (second.view()));

    // No render was running: nothing is kept for the audio thread.
    EXPECT_TRUE (firstSet.expired());
    EXPECT_EQ (engine.getRetiredCustomProfileCount(), 0u);
    EXPECT_EQ (engine.getCustomProfile()->data, decodedAt48k (second).data);

    std::weak_ptr<const PreparedProfile> secondSet = engine.getCustomProfile();
    engine.clearCustomProfile();
    EXPECT_FALSE (engine.isAvailable (6));
    EXPECT_TRUE (secondSet.expired());
}

} // namespace

// A stored set may claim any rate: one that would stretch its responses past what the
// renderer takes (2 taps at 1 Hz are 768,000 taps, 4 GB, at 384 kHz) is refused before
// anything is allocated, and the preparation leaves its outputs untouched.
TEST (HrtfCustomProfileFromAProject, ClaimingAnAbsurdRateIsRefusedWithoutAllocatingIt)
{
    const SyntheticHrtfProfile oneHertz (test::decayingNoise (1), { 1, 2, 96 });
    // 513 taps at 12 kHz are 16,416 at 384 kHz, just past the 16,384 the renderer takes.
    const SyntheticHrtfProfile stretchedPastTheLimit (test::decayingNoise (1), { 12000, 513, 96 });

    for (const auto* profile : { &oneHertz, &stretchedPastTheLimit })
    {
        PreparedProfile out;
        // Starting at -1 makes any write visible, even one of 0.
        int taps = -1, latency = -1;
        EXPECT_FALSE (HrtfEngine::decodeAndResample (profile->view(), 384000.0, out, taps, latency));
        EXPECT_TRUE (out.data.empty());
        EXPECT_EQ (taps, -1);
        EXPECT_EQ (latency, -1);
    }
}
