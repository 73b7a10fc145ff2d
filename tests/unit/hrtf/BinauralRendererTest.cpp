/*
 * Drives HrtfEngine one sample at a time with synthetic profiles and checks both what it outputs
 * and which filters it currently holds. Each test prepares an engine first, and most then reset it
 * to a known direction so that no earlier movement or input has a part in the result. The first
 * tests measure a source that stays still, and the later ones follow the filters through moves,
 * set changes, a missing custom set and non-finite directions. Filter tests mostly feed silence,
 * because the filters advance with each rendered sample whatever the input is.
 */
#include "CaseName.h"
#include "SyntheticHrtfProfile.h"
#include "hrtf/Direction.h"
#include "hrtf/HrtfEngine.h"
#include "support/TestNoise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace orvane;
using orvane::test::SyntheticHrtfProfile;

namespace
{
constexpr double pi = 3.14159265358979323846;

struct Stereo
{
    std::vector<float> left, right;
};

std::vector<float> sine (size_t count, double frequency, double rate)
{
    std::vector<float> v (count);

    for (size_t n = 0; n < count; ++n)
        v[n] = (float) std::sin (2.0 * pi * frequency * (double) n / rate);

    return v;
}

// Resetting to the same direction that is then rendered means the filters never have to move, and
// lets a caller reuse one engine for several directions. Selected index 0 goes with sadieKu100
// throughout these tests.
Stereo renderStill (HrtfEngine& engine, Direction d, const std::vector<float>& input)
{
    engine.reset (HrtfProfile::sadieKu100, d.azimuth, d.elevation);
    Stereo out;

    for (float x : input)
    {
        const auto [l, r] = engine.renderSample (0, d.azimuth, d.elevation, x);
        out.left.push_back (l);
        out.right.push_back (r);
    }

    return out;
}

// Runs over the length of a, so b must be at least as long.
float maxDifference (const std::vector<float>& a, const std::vector<float>& b)
{
    float worst = 0.0f;

    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max (worst, std::abs (a[i] - b[i]));

    return worst;
}

// Drops the first samples, while the tone's onset is still passing through the filters.
std::vector<float> afterOnset (const std::vector<float>& v) { return { v.begin() + 400, v.end() }; }

// A click shows up here as a step between neighbouring samples that is steeper than the tone
// itself can make.
float largestJump (const std::vector<float>& v)
{
    float worst = 0.0f;

    for (size_t i = 1; i < v.size(); ++i)
        worst = std::max (worst, std::abs (v[i] - v[i - 1]));

    return worst;
}

// The prepared response of one grid direction and ear.
std::vector<float> preparedResponse (const PreparedProfile& set, int tapCount, int direction, int ear)
{
    // Responses lie one after another, left then right for each direction. With 320 taps, the
    // right ear of direction 1 starts at (1 * 2 + 1) * 320 = 960.
    const auto* first = set.data.data() + (size_t) (direction * 2 + ear) * (size_t) tapCount;
    return { first, first + tapCount };
}

// --- A spherical-head model: each ear hears a band-limited pulse whose arrival and level
// follow the source's lateral angle, as sound reaching the near ear first and louder.

constexpr double baseArrival = 96.0;
// One ear gains what the other loses, so the ears differ by up to 30 samples and 12 dB. Arrivals
// stay between 81 and 111, which with the pulse's half-width of 16 keeps it between taps 65 and
// 127.
constexpr double maxDelayPerEar = 15.0;     // samples each side of the base arrival
constexpr double maxLevelPerEarDb = 6.0;    // dB each side of 0 dB

// Gives 1 straight to the left (azimuth 90), -1 straight to the right, and 0 in front, behind,
// above and below. Raising a source shrinks it: azimuth 90 at elevation 40 gives cos 40 = 0.766.
double lateralOf (double azimuthDegrees, double elevationDegrees)
{
    return std::sin (azimuthDegrees * pi / 180.0) * std::cos (elevationDegrees * pi / 180.0);
}

// A sinc under a raised-cosine window that falls to 0 at the half-width. Being defined for any
// real t, it can place a pulse between two taps, as fractional arrivals need. The case t = 0 is
// separate to avoid 0 / 0.
double windowedSinc (double t)
{
    constexpr double halfWidth = 16.0;

    if (std::abs (t) >= halfWidth)
        return 0.0;

    const double sinc = t == 0.0 ? 1.0 : std::sin (pi * t) / (pi * t);
    return sinc * 0.5 * (1.0 + std::cos (pi * t / halfWidth));
}

// Direction indices run through the azimuths in steps of 10 degrees, one elevation row after
// another from -90 up. For azimuth 90 at elevation 0, lateral is 1: the left pulse arrives at 96 -
// 15 = 81 with gain 2.0 and the right one at 111 with gain 0.5.
SyntheticHrtfProfile::Response sphericalHead()
{
    return [] (int direction, int ear, int tap) {
        const double azimuth = 10.0 * (direction % RuntimeProfileFormat::azimuthCount);
        const double elevation = -90.0 + 10.0 * (direction / RuntimeProfileFormat::azimuthCount);
        const double side = ear == 0 ? 1.0 : -1.0; // the left ear is nearer for positive lateral
        const double lateral = lateralOf (azimuth, elevation);
        const double arrival = baseArrival - side * maxDelayPerEar * lateral;
        const double gain = std::pow (10.0, side * maxLevelPerEarDb * lateral / 20.0);
        return (float) (gain * windowedSinc (tap - arrival));
    };
}

// Picks the lag with the largest cross-correlation; a positive result means the right channel is
// later. The skip must be at least maxLag, or n + lag would fall before the first sample, and the
// loop stops maxLag short of the end for the same reason. On a tie the lowest lag wins.
int lagOfRightBehindLeft (const Stereo& s, size_t skip, int maxLag)
{
    int best = 0;
    double bestValue = -std::numeric_limits<double>::infinity();

    for (int lag = -maxLag; lag <= maxLag; ++lag)
    {
        double sum = 0.0;

        for (size_t n = skip; n + (size_t) maxLag < s.left.size(); ++n)
            sum += (double) s.left[n] * (double) s.right[(size_t) ((long) n + lag)];

        if (sum > bestValue)
        {
            bestValue = sum;
            best = lag;
        }
    }

    return best;
}

// Compares energies, hence 10 and not 20 before the logarithm: amplitude gains of +6 and -6 dB
// come out as 12 dB. A positive result means the left is louder.
double levelDifferenceDb (const Stereo& s, size_t skip)
{
    double left = 0.0, right = 0.0;

    for (size_t n = skip; n < s.left.size(); ++n)
    {
        left += (double) s.left[n] * s.left[n];
        right += (double) s.right[n] * s.right[n];
    }

    return 10.0 * std::log10 (left / right);
}

TEST (BinauralRenderer, AnImpulseAfterResetReproducesTheGridResponsesTapForTap)
{
    const SyntheticHrtfProfile profile (test::decayingNoise (11));
    HrtfEngine engine;
    ASSERT_TRUE (engine.prepare (48000.0, HrtfProfile::sadieKu100, test::asEveryFactorySet (profile)));

    struct Case
    {
        float azimuth, elevation;
        int gridAzimuth, gridElevation;
    };

    // The engine takes negative azimuths while grid azimuths count up from 0, so -90 must land on
    // column 270 and -20 on 340. At these grid points the match has to be exact, with no
    // tolerance.
    for (const auto c : { Case { 0, 0, 0, 0 }, Case { 90, 0, 90, 0 }, Case { -90, 0, 270, 0 },
                          Case { 180, 0, 180, 0 }, Case { 40, 30, 40, 30 }, Case { 0, 90, 0, 90 },
                          Case { -20, -90, 340, -90 } })
    {
        auto input = std::vector<float> (320, 0.0f);
        // With a single 1 followed by zeros, output n is simply tap n, so 320 samples read out the
        // whole response at 48 kHz.
        input[0] = 1.0f;
        const auto out = renderStill (engine, { c.azimuth, c.elevation }, input);

        for (int ear = 0; ear < 2; ++ear)
        {
            auto expected = profile.response (test::gridDirection (c.gridAzimuth, c.gridElevation), ear);
            expected.back() = 0.0f; // the last tap does not survive preparation
            EXPECT_EQ (ear == 0 ? out.left : out.right, expected) << c.azimuth << "/" << c.elevation << " ear " << ear;
        }
    }
}

// A source position as directionFromPosition takes it: negative x is to the left, negative y in
// front, and z is the height.
struct LateralCase
{
    const char* what;
    float x, y, z;
    int lag;        // samples by which the right ear hears the source after the left
    double leftOverRightDb;
};

class BinauralRendererSphericalHead : public testing::TestWithParam<LateralCase>
{
};

TEST_P (BinauralRendererSphericalHead, NearEarHearsTheSourceFirstAndLouder)
{
    const auto c = GetParam();
    const SyntheticHrtfProfile head (sphericalHead());
    HrtfEngine engine;
    ASSERT_TRUE (engine.prepare (48000.0, HrtfProfile::sadieKu100, test::asEveryFactorySet (head)));

    // White noise resembles itself at no other lag, so the correlation has one clear peak, where a
    // steady tone would give one in every period. Skipping 400 samples below lets the 320-tap
    // filters fill first.
    const auto out = renderStill (engine, directionFromPosition (c.x, c.y, c.z), orvane::test::whiteNoise (9600, 5));

    // For the source raised 40 degrees, lateral is 0.766, so the lag of 22.98 samples is expected
    // as 23 and the level as 9.19 dB.
    EXPECT_EQ (lagOfRightBehindLeft (out, 400, 40), c.lag);
    EXPECT_NEAR (levelDifferenceDb (out, 400), c.leftOverRightDb, 0.3);
}

// Expected lag 2 * 15 * lateral samples and level 2 * 6 * lateral dB, lateral = sin(az) cos(el).
INSTANTIATE_TEST_SUITE_P (
    BinauralPositions, BinauralRendererSphericalHead,
    testing::Values (LateralCase { "left", -1.0f, 0.0f, 0.0f, 30, 12.0 },
                     LateralCase { "right", 1.0f, 0.0f, 0.0f, -30, -12.0 },
                     LateralCase { "front", 0.0f, -1.0f, 0.0f, 0, 0.0 },
                     LateralCase { "behind", 0.0f, 1.0f, 0.0f, 0, 0.0 },
                     LateralCase { "front left 30", -0.5f, -0.8660254f, 0.0f, 15, 6.0 },
                     LateralCase { "back right 150", 0.5f, 0.8660254f, 0.0f, -15, -6.0 },
                     LateralCase { "left raised 40", -1.0f, 0.0f, 0.8390996f, 23, 9.19 }),
    [] (const testing::TestParamInfo<LateralCase>& param) { return test::caseName (param.param.what); });

// The limit is measured, not assumed: still sources on all the grid azimuths give the steepest
// slope the tone has by itself, and the moving source may exceed it by no more than 2 percent.
TEST (BinauralRenderer, ASourceCirclingTheHeadDoesNotClick)
{
    constexpr double rate = 48000.0;
    constexpr size_t length = 48000; // one full turn per second
    const SyntheticHrtfProfile head (sphericalHead());
    HrtfEngine engine;
    ASSERT_TRUE (engine.prepare (rate, HrtfProfile::sadieKu100, test::asEveryFactorySet (head)));

    const auto tone = sine (length, 1000.0, rate);

    // The steepest slope a still source produces anywhere on the circle.
    float stillLimit = 0.0f;

    for (int azimuth = -180; azimuth < 180; azimuth += 10)
    {
        // 2400 samples are 50 periods of the tone, of which afterOnset keeps the last 2000. A unit
        // tone at 1 kHz steps by at most 2 sin (pi / 48) = 0.13 per sample, and by about twice
        // that at the nearer ear.
        const auto still = renderStill (engine, { (float) azimuth, 0.0f }, std::vector<float> (tone.begin(), tone.begin() + 2400));
        stillLimit = std::max ({ stillLimit, largestJump (afterOnset (still.left)), largestJump (afterOnset (still.right)) });
    }

    engine.reset (HrtfProfile::sadieKu100, 0.0f, 0.0f);
    Stereo moving;

    for (size_t n = 0; n < length; ++n)
    {
        const double turn = 2.0 * pi * (double) n / (double) length;
        // Starts in front and turns towards the left, moving by 360 / 48000 = 0.0075 degrees per
        // sample.
        const auto d = directionFromPosition ((float) -std::sin (turn), (float) -std::cos (turn), 0.0f);
        const auto [l, r] = engine.renderSample (0, d.azimuth, d.elevation, tone[n]);
        moving.left.push_back (l);
        moving.right.push_back (r);
    }

    EXPECT_LE (largestJump (afterOnset (moving.left)), 1.02f * stillLimit);
    EXPECT_LE (largestJump (afterOnset (moving.right)), 1.02f * stillLimit);
    // Guards against a pass by silence: a muted or very quiet output would also stay below the
    // upper limits.
    EXPECT_GT (largestJump (afterOnset (moving.left)), 0.5f * stillLimit);
}

// The interval is the number of samples between two direction checks. It follows the rate so that
// the time stays near 0.67 ms: 32 samples at 48 kHz, 29 at 44.1 kHz and 64 at 96 kHz.
struct RampCase
{
    double rate;
    int interval;
};

class BinauralRendererDirectionChange : public testing::TestWithParam<RampCase>
{
};

TEST_P (BinauralRendererDirectionChange, GlidesToTheNewDirectionOverOneUpdateInterval)
{
    const auto c = GetParam();
    const SyntheticHrtfProfile profile (test::decayingNoise (5));
    HrtfEngine engine;
    ASSERT_TRUE (engine.prepare (c.rate, HrtfProfile::sadieKu100, test::asEveryFactorySet (profile)));
    const int taps = engine.getTapCount();
    const auto& set = engine.getEmbeddedProfile (HrtfProfile::sadieKu100);

    // 5 degrees lies half-way between the grid columns 0 and 1.
    const auto atZero = preparedResponse (set, taps, test::gridDirection (0, 0), 0);
    const auto atTen = preparedResponse (set, taps, test::gridDirection (10, 0), 0);
    // The filter expected after a given part of the glide from 0 to 5 degrees; progress 1 is the
    // average of the two grid responses.
    const auto along = [&] (float progress) {
        std::vector<float> v ((size_t) taps);
        for (size_t k = 0; k < v.size(); ++k)
            v[k] = atZero[k] + progress * 0.5f * (atTen[k] - atZero[k]);
        return v;
    };

    engine.reset (HrtfProfile::sadieKu100, 0.0f, 0.0f);
    const auto left = [&] { return engine.getCurrentLeft(); };
    const auto render = [&] (int samples, float azimuth) {
        for (int i = 0; i < samples; ++i)
            engine.renderSample (0, azimuth, 0.0f, 0.0f);
    };

    // The new direction is first looked at on sample number interval, so one sample before that
    // the filters must still equal the old ones bit for bit.
    render (c.interval - 1, 5.0f);
    EXPECT_EQ (left(), atZero) << "direction checked too early";

    // The first of these samples makes the check and already takes a step. At interval 29, 14
    // samples bring the glide to 14 / 29 of the way.
    render (c.interval / 2, 5.0f);
    EXPECT_LT (maxDifference (left(), along ((float) (c.interval / 2) / (float) c.interval)), 1.0e-5f);

    // Stops one step short of the end, at 28 of 29 steps for interval 29; the single sample after
    // it completes the glide.
    render (c.interval - c.interval / 2 - 1, 5.0f);
    EXPECT_GT (maxDifference (left(), along (1.0f)), 1.0e-4f) << "arrived before the end of the interval";
    render (1, 5.0f);
    EXPECT_LT (maxDifference (left(), along (1.0f)), 1.0e-5f);

    // Jitter within 0.01 degree of the last target does not move the filters.
    const auto settled = left();
    // The two azimuths are 0.018 degrees apart but each is only 0.009 from 5, so this holds only
    // if the distance is taken from the last accepted target and not from the previous input.
    for (int i = 1; i <= 20; ++i)
        render (c.interval, i % 2 == 0 ? 5.009f : 4.991f);

    EXPECT_EQ (left(), settled);
}

TEST (BinauralRenderer, AzimuthsBeyondOneTurnStillMoveTheFilters)
{
    const SyntheticHrtfProfile profile (test::decayingNoise (5));
    HrtfEngine engine;
    ASSERT_TRUE (engine.prepare (48000.0, HrtfProfile::sadieKu100, test::asEveryFactorySet (profile)));
    const auto atTen = preparedResponse (engine.getEmbeddedProfile (HrtfProfile::sadieKu100), 320, test::gridDirection (10, 0), 0);

    engine.reset (HrtfProfile::sadieKu100, 0.0f, 0.0f);
    // 370 degrees is the same direction as 10. The check falls on sample 32 and the glide takes 32
    // samples, so it has ended by sample 63.
    for (int i = 0; i < 64; ++i)
        engine.renderSample (0, 370.0f, 0.0f, 0.0f);

    EXPECT_LT (maxDifference (engine.getCurrentLeft(), atTen), 1.0e-5f);
}

INSTANTIATE_TEST_SUITE_P (BinauralRates, BinauralRendererDirectionChange,
                          testing::Values (RampCase { 48000.0, 32 }, RampCase { 44100.0, 29 }, RampCase { 96000.0, 64 }));

// Renders silence at the front until the current filters match the expected pair; returns
// the samples it took (or limit + 1).
int samplesUntilFiltersReach (HrtfEngine& engine, int selected, const std::vector<float>& left,
                              const std::vector<float>& right, int limit)
{
    // A filter that arrives one sample late and one that never arrives both give limit + 1, so a
    // caller comparing with the exact count fails in either case.
    for (int n = 1; n <= limit + 1; ++n)
    {
        engine.renderSample (selected, 0.0f, 0.0f, 0.0f);

        if (maxDifference (engine.getCurrentLeft(), left) <= 1.0e-5f && maxDifference (engine.getCurrentRight(), right) <= 1.0e-5f)
            return n;
    }

    return limit + 1;
}

// The crossover lasts close to 20 ms at each rate: 960 / 48000, 880 / 44100 and 1920 / 96000.
struct TransitionCase
{
    double rate;
    int samples; // ten times the latency at that rate
};

class BinauralRendererSetChange : public testing::TestWithParam<TransitionCase>
{
};

TEST_P (BinauralRendererSetChange, CrossesOverLinearlyAndKeepsTheHistory)
{
    const auto c = GetParam();
    const SyntheticHrtfProfile first (test::decayingNoise (1));
    const SyntheticHrtfProfile second (test::decayingNoise (2));
    auto embedded = test::asEveryFactorySet (first);
    // Index 2 is the fabian set, the one that renderSample is asked for below.
    embedded[2] = second.view();

    HrtfEngine engine;
    ASSERT_TRUE (engine.prepare (c.rate, HrtfProfile::sadieKu100, embedded));
    const int taps = engine.getTapCount();
    const int front = test::gridDirection (0, 0);
    const auto fromLeft = preparedResponse (engine.getEmbeddedProfile (HrtfProfile::sadieKu100), taps, front, 0);
    const auto toLeft = preparedResponse (engine.getEmbeddedProfile (HrtfProfile::fabian), taps, front, 0);
    const auto toRight = preparedResponse (engine.getEmbeddedProfile (HrtfProfile::fabian), taps, front, 1);

    // An impulse shortly before the change: while it is in the history, each output is
    // the current filter's tap at the impulse's age.
    engine.reset (HrtfProfile::sadieKu100, 0.0f, 0.0f);
    engine.renderSample (0, 0.0f, 0.0f, 1.0f);
    for (int age = 1; age < 5; ++age)
        engine.renderSample (0, 0.0f, 0.0f, 0.0f);

    int historyMismatches = 0;
    for (int age = 5; age < taps; ++age)
    {
        // If the change of set cleared the history, the impulse would be lost and these outputs
        // would be 0. The comparison is exact because the one non-zero input is 1.
        const auto [l, r] = engine.renderSample (2, 0.0f, 0.0f, 0.0f);
        historyMismatches += l != engine.getCurrentLeft()[(size_t) age] || r != engine.getCurrentRight()[(size_t) age];

        if (age - 4 == c.samples / 2)
        {
            std::vector<float> halfWay ((size_t) taps);
            for (size_t k = 0; k < halfWay.size(); ++k)
                halfWay[k] = 0.5f * (fromLeft[k] + toLeft[k]);
            EXPECT_LT (maxDifference (engine.getCurrentLeft(), halfWay), 1.0e-5f);
        }
    }

    EXPECT_EQ (historyMismatches, 0);

    // The loop covered ages 5 to taps - 1, all of them within the crossover. With 320 taps that is
    // 315 samples, so the filters must arrive after exactly 645 more.
    const int rendered = taps - 5;
    EXPECT_EQ (rendered + samplesUntilFiltersReach (engine, 2, toLeft, toRight, c.samples), c.samples);

    const auto arrived = engine.getCurrentLeft();
    for (int n = 0; n < 3 * c.samples; ++n)
        engine.renderSample (2, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ (engine.getCurrentLeft(), arrived) << "filters moved after the transition";
}

INSTANTIATE_TEST_SUITE_P (BinauralRates, BinauralRendererSetChange,
                          testing::Values (TransitionCase { 48000.0, 960 }, TransitionCase { 44100.0, 880 },
                                           TransitionCase { 96000.0, 1920 }));

// Goes through the life of a custom set: missing, installed, replaced while in use, and cleared.
// Selected index 6 stands for customSofa.
TEST (BinauralRenderer, IsSilentWhileTheCustomSetIsMissingThenCrossesOverToIt)
{
    const SyntheticHrtfProfile factory (test::decayingNoise (1));
    const SyntheticHrtfProfile custom (test::decayingNoise (3));
    const SyntheticHrtfProfile replacement (test::decayingNoise (4));
    HrtfEngine engine;
    ASSERT_TRUE (engine.prepare (48000.0, HrtfProfile::customSofa, test::asEveryFactorySet (factory)));
    const int front = test::gridDirection (0, 0);
    const auto& factorySet = engine.getEmbeddedProfile (HrtfProfile::sadieKu100);
    // With no custom set to start from, the engine holds the sadieKu100 filters at the front, and
    // the later crossover begins there.
    ASSERT_EQ (engine.getCurrentLeft(), preparedResponse (factorySet, 320, front, 0));

    const auto input = orvane::test::whiteNoise (200, 9);
    int nonSilent = 0;
    for (float x : input)
        nonSilent += engine.renderSample (6, 0.0f, 0.0f, x) != std::make_pair (0.0f, 0.0f);

    EXPECT_EQ (nonSilent, 0);
    EXPECT_EQ (engine.getCurrentLeft(), preparedResponse (factorySet, 320, front, 0)) << "state changed while silent";

    ASSERT_TRUE (engine.installCustomProfile (custom.view()));

    // The silent input never entered the history.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ (engine.renderSample (6, 0.0f, 0.0f, 0.0f), std::make_pair (0.0f, 0.0f));

    const auto customSet = engine.getCustomProfile();
    // The 10 silent samples above already belong to the crossover, so they count towards the 960.
    // It therefore starts with the first sample rendered after the install, not during the silence
    // before.
    EXPECT_EQ (10 + samplesUntilFiltersReach (engine, 6, preparedResponse (*customSet, 320, front, 0),
                                              preparedResponse (*customSet, 320, front, 1), 960),
               960);

    // A newer custom set while it is in use: another full transition.
    ASSERT_TRUE (engine.installCustomProfile (replacement.view()));
    const auto replacementSet = engine.getCustomProfile();
    EXPECT_EQ (samplesUntilFiltersReach (engine, 6, preparedResponse (*replacementSet, 320, front, 0),
                                         preparedResponse (*replacementSet, 320, front, 1), 960),
               960);

    engine.clearCustomProfile();
    // Clearing mutes the very next sample, with no fade, even though its input is 1.
    EXPECT_EQ (engine.renderSample (6, 0.0f, 0.0f, 1.0f), std::make_pair (0.0f, 0.0f));
}

TEST (BinauralRenderer, ANonFiniteDirectionCountsAsTheFrontAndLaterMovesStillApply)
{
    // In this profile the left response holds 1 at tap 0 for the front and at tap 9 for azimuth
    // 90, so the current filter tells which direction the engine took.
    const SyntheticHrtfProfile code (test::gridPositionCode());
    HrtfEngine engine;
    ASSERT_TRUE (engine.prepare (48000.0, HrtfProfile::sadieKu100, test::asEveryFactorySet (code)));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    engine.reset (HrtfProfile::sadieKu100, nan, inf);
    for (int i = 0; i < 64; ++i)
    {
        const auto [l, r] = engine.renderSample (0, nan, -inf, 1.0f);
        ASSERT_TRUE (std::isfinite (l) && std::isfinite (r));
    }
    EXPECT_EQ (engine.getCurrentLeft()[0], 1.0f);

    // A NaN kept as the last target would make later distance comparisons false, so this move
    // shows that the engine can still leave the front. 64 samples cover the check and the whole
    // glide.
    for (int i = 0; i < 64; ++i)
        engine.renderSample (0, 90.0f, 0.0f, 0.0f);

    EXPECT_NEAR (engine.getCurrentLeft()[9], 1.0f, 1.0e-5f);
    EXPECT_NEAR (engine.getCurrentLeft()[0], 0.0f, 1.0e-5f);
}
} // namespace
