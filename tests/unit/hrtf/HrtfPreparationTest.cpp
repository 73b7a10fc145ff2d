#include "SyntheticHrtfProfile.h"
#include "hrtf/HrtfEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orvane;
using orvane::test::SyntheticHrtfProfile;

namespace
{
constexpr int responseCount = RuntimeProfileFormat::directionCount * 2;

// A different quadratic along every response; Catmull-Rom reproduces quadratics
// exactly, so the resampled taps must equal the polynomial at the resampled positions.
double quadraticTap (int response, double tap)
{
    const double u = tap / 319.0;
    const double a = 0.5 - 0.001 * (response % 100);
    const double b = (response % 2 == 0 ? -0.8 : 0.8);
    const double c = 0.3 * ((response % 5) - 2);
    return a + b * u + c * u * u;
}

SyntheticHrtfProfile::Response quadratic()
{
    return [] (int direction, int ear, int tap) { return (float) quadraticTap (direction * 2 + ear, tap); };
}

struct RateCase
{
    double rate;
    int taps;
    int latency;
    int updateInterval;
};

class HrtfPreparationAtRate : public testing::TestWithParam<RateCase>
{
};

TEST_P (HrtfPreparationAtRate, ScalesLengthLatencyAndIntervalAndResamplesTheResponses)
{
    const auto expected = GetParam();
    const SyntheticHrtfProfile profile (quadratic());
    HrtfEngine engine;

    ASSERT_TRUE (engine.prepare (expected.rate, HrtfProfile::sadieKu100, test::asEveryFactorySet (profile)));
    EXPECT_TRUE (engine.isReady());
    EXPECT_EQ (engine.getTapCount(), expected.taps);
    EXPECT_EQ (engine.getLatencySamples(), expected.latency);
    EXPECT_EQ (engine.getUpdateInterval(), expected.updateInterval);

    double worstInterior = 0.0, worstTail = 0.0;
    const auto& set = engine.getEmbeddedProfile (HrtfProfile::fabian);
    ASSERT_EQ (set.data.size(), (size_t) responseCount * (size_t) expected.taps);

    for (int response = 0; response < responseCount; ++response)
    {
        for (int j = 0; j < expected.taps; ++j)
        {
            const double pos = j * 48000.0 / expected.rate;
            // The taps carry the change of rate as a gain, so the level stays the same.
            const double value = set.data[(size_t) response * (size_t) expected.taps + (size_t) j] * expected.rate / 48000.0;

            if (pos >= 319.0)
                worstTail = std::max (worstTail, std::abs (value));
            else if (pos >= 1.0 && pos < 318.0) // all four neighbours inside the response
                worstInterior = std::max (worstInterior, std::abs (value - quadraticTap (response, pos)));
        }
    }

    EXPECT_LT (worstInterior, 1.0e-5);
    EXPECT_EQ (worstTail, 0.0);
}

INSTANTIATE_TEST_SUITE_P (HrtfHostRates, HrtfPreparationAtRate,
                          testing::Values (RateCase { 48000.0, 320, 96, 32 }, RateCase { 44100.0, 294, 88, 29 },
                                           RateCase { 96000.0, 640, 192, 64 }, RateCase { 8000.0, 54, 16, 5 },
                                           RateCase { 384000.0, 2560, 768, 256 }));

TEST (HrtfPreparation, AtTheProfileRateKeepsEveryTapButTheLast)
{
    const SyntheticHrtfProfile profile (test::decayingNoise (7));
    HrtfEngine engine;
    ASSERT_TRUE (engine.prepare (48000.0, HrtfProfile::sadieKu100, test::asEveryFactorySet (profile)));

    const auto& set = engine.getEmbeddedProfile (HrtfProfile::hutubsLarge);
    int mismatches = 0, nonZeroLastTaps = 0;

    for (int d = 0; d < RuntimeProfileFormat::directionCount; ++d)
    {
        for (int ear = 0; ear < 2; ++ear)
        {
            const auto source = profile.response (d, ear);
            const float* prepared = set.data.data() + (size_t) (d * 2 + ear) * 320;

            for (int t = 0; t < 319; ++t)
                mismatches += prepared[t] != source[(size_t) t];

            nonZeroLastTaps += prepared[319] != 0.0f;
        }
    }

    EXPECT_EQ (mismatches, 0);
    EXPECT_EQ (nonZeroLastTaps, 0);
}

TEST (HrtfPreparation, OddTapsAtTwiceTheRateLieHalfWay)
{
    const SyntheticHrtfProfile profile (quadratic());
    HrtfEngine engine;
    ASSERT_TRUE (engine.prepare (96000.0, HrtfProfile::sadieKu100, test::asEveryFactorySet (profile)));

    // Direction 9 * 36 (front), left ear: response index 648.
    const float* taps = engine.getEmbeddedProfile (HrtfProfile::sadieKu100).data.data() + 648 * 640;

    // Twice the taps at half the gain keep the level.
    for (int m : { 1, 2, 50, 160, 316, 317 })
    {
        EXPECT_FLOAT_EQ (taps[2 * m], 0.5f * (float) quadraticTap (648, m)) << "source tap " << m;
        EXPECT_NEAR (taps[2 * m + 1], 0.5 * quadraticTap (648, m + 0.5), 0.5e-6) << "half-way after tap " << m;
    }
}

TEST (HrtfPreparation, StartsAtRestOnTheSelectedFactorySet)
{
    const SyntheticHrtfProfile first (test::decayingNoise (1));
    const SyntheticHrtfProfile second (test::decayingNoise (2));
    auto embedded = test::asEveryFactorySet (first);
    embedded[2] = second.view();

    const int front = test::gridDirection (0, 0);

    struct Case
    {
        HrtfProfile selected;
        HrtfProfile expected;
        const SyntheticHrtfProfile& source;
    };

    for (const Case c : { Case { HrtfProfile::fabian, HrtfProfile::fabian, second },
                          Case { HrtfProfile::customSofa, HrtfProfile::sadieKu100, first } })
    {
        HrtfEngine engine;
        ASSERT_TRUE (engine.prepare (48000.0, c.selected, embedded));
        EXPECT_EQ (engine.getCurrentProfile(), c.expected);

        auto expectedLeft = c.source.response (front, 0);
        expectedLeft.back() = 0.0f;
        EXPECT_EQ (engine.getCurrentLeft(), expectedLeft);
    }
}

class HrtfPreparationRefusesRate : public testing::TestWithParam<double>
{
};

TEST_P (HrtfPreparationRefusesRate, AndLeavesTheEngineNotReady)
{
    const SyntheticHrtfProfile profile (test::decayingNoise (1));
    const SyntheticHrtfProfile custom (test::decayingNoise (2));
    HrtfEngine engine;
    ASSERT_TRUE (engine.prepare (48000.0, HrtfProfile::sadieKu100, test::asEveryFactorySet (profile)));
    ASSERT_TRUE (engine.installCustomProfile (custom.view()));

    EXPECT_FALSE (engine.prepare (GetParam(), HrtfProfile::sadieKu100, test::asEveryFactorySet (profile)));
    EXPECT_FALSE (engine.isReady());
    EXPECT_EQ (engine.getLatencySamples(), 0);
    EXPECT_EQ (engine.getPreparedSampleRate(), 0.0);
    EXPECT_EQ (engine.getCustomProfile(), nullptr);

    for (int p = 0; p < hrtfProfileCount; ++p)
        EXPECT_FALSE (engine.isAvailable (p)) << "set " << p;

    EXPECT_EQ (engine.renderSample (0, 0.0f, 0.0f, 1.0f), std::make_pair (0.0f, 0.0f));
    EXPECT_FALSE (engine.installCustomProfile (custom.view()));
}

INSTANTIATE_TEST_SUITE_P (HrtfOutOfRange, HrtfPreparationRefusesRate,
                          testing::Values (7999.999, 384000.001, std::numeric_limits<double>::quiet_NaN(),
                                           std::numeric_limits<double>::infinity(), 0.0, -48000.0));

TEST (HrtfPreparation, FailsWhenAFactorySetIsDamagedOrDisagrees)
{
    const SyntheticHrtfProfile good (test::decayingNoise (1));
    SyntheticHrtfProfile nanLast (test::decayingNoise (1));
    nanLast.setBodyValue (RuntimeProfileFormat::bodyValueCount (320) - 1, std::numeric_limits<float>::quiet_NaN());
    const SyntheticHrtfProfile otherLatency (test::decayingNoise (1), { 48000, 320, 95 });
    const SyntheticHrtfProfile otherLength (test::decayingNoise (1), { 48000, 321, 96 });

    struct Case
    {
        const char* what;
        size_t slot;
        EmbeddedHrtfProfile resource;
    };

    const Case cases[] = {
        { "a NaN in the last value", 5, nanLast.view() },
        { "latency 95", 3, otherLatency.view() },
        { "321 taps", 1, otherLength.view() },
        { "no bytes", 0, {} },
        { "one byte short", 4, { good.view().data, good.view().size - 1 } },
    };

    for (const auto& c : cases)
    {
        auto embedded = test::asEveryFactorySet (good);
        embedded[c.slot] = c.resource;
        HrtfEngine engine;

        EXPECT_FALSE (engine.prepare (48000.0, HrtfProfile::sadieKu100, embedded)) << c.what;
        EXPECT_FALSE (engine.isReady()) << c.what;
        EXPECT_FALSE (engine.isAvailable (0)) << c.what;
    }
}

TEST (HrtfPreparation, AcceptsAFactorySetStoredAtAnotherRateThatMapsToTheSameLength)
{
    const SyntheticHrtfProfile good (test::decayingNoise (1));
    const SyntheticHrtfProfile at44k (test::decayingNoise (1), { 44100, 294, 88 });
    auto embedded = test::asEveryFactorySet (good);
    embedded[2] = at44k.view();

    HrtfEngine engine;
    EXPECT_TRUE (engine.prepare (48000.0, HrtfProfile::sadieKu100, embedded));
    EXPECT_EQ (engine.getTapCount(), 320);
    EXPECT_EQ (engine.getLatencySamples(), 96);
}

// A set keeps exactly the room its rate needs, whatever rate it was prepared at before.
TEST (HrtfPreparation, HoldsNoMoreThanTheRateNeeds)
{
    const SyntheticHrtfProfile profile (test::decayingNoise (3));

    for (double previous : { 192000.0, 44100.0 })
    {
        HrtfEngine engine;
        ASSERT_TRUE (engine.prepare (previous, HrtfProfile::sadieKu100, test::asEveryFactorySet (profile)));
        ASSERT_TRUE (engine.prepare (48000.0, HrtfProfile::sadieKu100, test::asEveryFactorySet (profile)));

        for (int k = 0; k < embeddedHrtfProfileCount; ++k)
        {
            const auto& data = engine.getEmbeddedProfile ((HrtfProfile) k).data;
            EXPECT_EQ (data.size(), (size_t) responseCount * 320) << "set " << k << " after " << previous;
            EXPECT_EQ (data.capacity(), data.size()) << "set " << k << " after " << previous;
        }
    }
}
} // namespace
