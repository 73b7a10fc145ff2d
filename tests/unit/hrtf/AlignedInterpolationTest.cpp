#include "SyntheticHrtfProfile.h"
#include "hrtf/HrtfEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <map>
#include <memory>
#include <vector>

using namespace orvane;
using orvane::test::SyntheticHrtfProfile;

namespace
{
constexpr double rate = 48000.0;
constexpr int taps = 320;

// A band-limited click (Kaiser-windowed sinc, cut off at 21.6 kHz) centred at a fractional time.
double click (double t)
{
    constexpr double halfWidth = 16.0, cutoff = 0.9;
    if (std::abs (t) >= halfWidth)
        return 0.0;

    const double x = M_PI * cutoff * t;
    const double sinc = std::abs (t) < 1.0e-12 ? 1.0 : std::sin (x) / x;
    const double r = t / halfWidth;
    return cutoff * sinc * std::cyl_bessel_i (0.0, 6.0 * std::sqrt (1.0 - r * r)) / std::cyl_bessel_i (0.0, 6.0);
}

// How far round to the side a grid azimuth is: 0 in front and behind, 90 at the sides.
double lateralDegrees (int direction)
{
    const double azimuth = 10.0 * (direction % 36);
    return azimuth <= 180.0 ? 90.0 - std::abs (90.0 - azimuth) : -(90.0 - std::abs (270.0 - azimuth));
}

// Each ear hears the same click, later on the far side: 0.15 samples per degree, 1.5 samples
// from one grid column to the next, as a head's interaural delay grows near the front.
double arrival (double lateral, int ear) { return 100.0 + (ear == 0 ? -0.15 : 0.15) * lateral; }

const SyntheticHrtfProfile& delayedClicks()
{
    static const SyntheticHrtfProfile profile ([] (int direction, int ear, int tap) {
        return (float) click (tap - arrival (lateralDegrees (direction), ear));
    });
    return profile;
}

std::complex<double> spectrumAt (const std::vector<float>& response, double frequency)
{
    std::complex<double> sum;

    for (size_t k = 0; k < response.size(); ++k)
        sum += (double) response[k] * std::polar (1.0, -2.0 * M_PI * frequency * (double) k / rate);

    return sum;
}

double decibels (double v) { return 20.0 * std::log10 (v); }

// The response pair the renderer applies to a still source at a direction: its output for a
// unit impulse.
std::pair<std::vector<float>, std::vector<float>> renderedPair (HrtfEngine& engine, HrtfProfile set, float azimuth)
{
    engine.reset (set, azimuth, 0.0f);
    std::vector<float> mono ((size_t) taps, 0.0f), left ((size_t) taps), right ((size_t) taps);
    mono[0] = 1.0f;
    std::vector<float> azimuths ((size_t) taps, azimuth), elevations ((size_t) taps, 0.0f);
    engine.renderBlock ((int) set, azimuths.data(), elevations.data(), mono.data(), left.data(), right.data(), taps);
    return { left, right };
}

struct Rendering
{
    std::vector<float> left;            // the left response
    double worstLevelErrorDb = 0.0; // either ear, against the click alone, up to 16 kHz
    double interauralDelay = 0.0;   // from the phase between the ears at 400 Hz, in samples
};

// The clicks as every factory set, or as the custom set over factory sets of noise. One
// engine for each form and set, each building only the set it renders.
struct MeasuredEngine
{
    explicit MeasuredEngine (ResponseForm form, HrtfProfile set)
    {
        static const SyntheticHrtfProfile noise (test::decayingNoise (7));
        const bool custom = set == HrtfProfile::customSofa;
        EXPECT_TRUE (engine.prepare (rate, HrtfProfile::sadieKu100, test::asEveryFactorySet (custom ? noise : delayedClicks()),
                                     HrtfSetStore::Readiness::selectedFirst));
        EXPECT_TRUE (! custom || engine.installCustomProfile (delayedClicks().view()));
        engine.setResponseForm (form, set);
    }

    SharedPreparedSets process { SharedPreparedSets::Background::whenAsked };
    HrtfEngine engine { process };
};

Rendering measure (ResponseForm form, float azimuth, HrtfProfile set = HrtfProfile::sadieKu100)
{
    static std::map<std::pair<ResponseForm, HrtfProfile>, std::unique_ptr<MeasuredEngine>> engines;
    auto& held = engines[{ form, set }];

    if (held == nullptr)
        held = std::make_unique<MeasuredEngine> (form, set);

    const auto [left, right] = renderedPair (held->engine, set, azimuth);

    Rendering r;
    r.left = left;

    for (double f = 500.0; f <= 16000.0; f += 250.0)
    {
        // The click is flat at 1 up to its cut-off.
        for (const auto* ear : { &left, &right })
            r.worstLevelErrorDb = std::max (r.worstLevelErrorDb, std::abs (decibels (std::abs (spectrumAt (*ear, f)))));
    }

    constexpr double probe = 400.0; // below the frequency where 27 samples turn the phase by half a cycle
    const double phase = std::arg (spectrumAt (right, probe) / spectrumAt (left, probe));
    r.interauralDelay = -phase / (2.0 * M_PI * probe / rate);
    return r;
}
} // namespace

// Between two grid points whose arrivals differ by 1.5 samples, the two clicks of the raw
// responses cancel near 16 kHz; aligned, the source hears one click at the delay between.
TEST (AlignedInterpolation, KeepsTheSpectrumBetweenGridPointsWhoseArrivalsDiffer)
{
    for (const auto set : { HrtfProfile::sadieKu100, HrtfProfile::customSofa })
    for (const float azimuth : { 5.0f, 35.0f, 62.5f, 85.0f, 115.0f })
    {
        SCOPED_TRACE (testing::Message() << "set " << (int) set << ", azimuth " << azimuth);
        const double expectedDelay = 0.3 * (90.0 - std::abs (90.0 - azimuth));

        const auto grid = measure (ResponseForm::grid, azimuth, set);
        const auto aligned = measure (ResponseForm::aligned, azimuth, set);

        EXPECT_GT (grid.worstLevelErrorDb, 5.0);
        EXPECT_LT (aligned.worstLevelErrorDb, 0.25);
        EXPECT_NEAR (aligned.interauralDelay, expectedDelay, 0.05);
    }
}

TEST (AlignedInterpolation, OnTheGridGivesTheMeasuredResponseItsDelay)
{
    for (const float azimuth : { 0.0f, 40.0f, 90.0f, 130.0f })
    {
        SCOPED_TRACE (azimuth);
        const auto aligned = measure (ResponseForm::aligned, azimuth);
        EXPECT_LT (aligned.worstLevelErrorDb, 0.25);
        EXPECT_NEAR (aligned.interauralDelay, 0.3 * (90.0 - std::abs (90.0 - azimuth)), 0.05);
    }
}

namespace
{
// The lag, in whole samples, at which b best matches a.
int lagOf (const std::vector<float>& a, const std::vector<float>& b)
{
    int best = 0;
    double bestSum = -1.0e30;

    for (int lag = -taps / 2; lag <= taps / 2; ++lag)
    {
        double sum = 0.0;
        for (int k = 0; k < taps; ++k)
            if (k - lag >= 0 && k - lag < taps)
                sum += (double) a[(size_t) k] * b[(size_t) (k - lag)];
        if (sum > bestSum)
            best = lag, bestSum = sum;
    }

    return best;
}
} // namespace

// The shapes start with their energy, the responses some samples before it; placed, they
// fall where the responses fell, so the set's latency and a dry signal mixed with it hold.
TEST (AlignedInterpolation, KeepsTheSetsLatency)
{
    for (const float azimuth : { 0.0f, 40.0f, 125.0f })
    {
        SCOPED_TRACE (azimuth);
        EXPECT_LE (std::abs (lagOf (measure (ResponseForm::grid, azimuth).left, measure (ResponseForm::aligned, azimuth).left)), 1);
    }
}

namespace
{
std::vector<float> targetAt (ResponseForm form, float azimuth)
{
    HrtfEngine engine;
    EXPECT_TRUE (engine.prepare (rate, HrtfProfile::sadieKu100, test::asEveryFactorySet (delayedClicks())));
    engine.setResponseForm (form, HrtfProfile::sadieKu100);
    engine.reset (HrtfProfile::sadieKu100, azimuth, 0.0f);
    return engine.getCurrentLeft();
}

float largestDifference (const std::vector<float>& a, const std::vector<float>& b)
{
    float worst = 0.0f;

    for (size_t k = 0; k < a.size(); ++k)
        worst = std::max (worst, std::abs (a[k] - b[k]));

    return worst;
}

void renderStill (HrtfEngine& engine, float azimuth, int samples)
{
    for (int n = 0; n < samples; ++n)
        engine.renderSample (0, azimuth, 0.0f, 0.0f);
}
} // namespace

// Turning the option on or off while playing glides from one form's filters to the other's
// as a change of set does (960 samples at 48 kHz), and a form still being built in the
// background is heard as the set it comes from until it is ready.
TEST (AlignedInterpolation, ChangingTheFormGlidesOnceTheFormIsBuilt)
{
    constexpr float azimuth = 35.0f;
    const auto grid = targetAt (ResponseForm::grid, azimuth);
    const auto aligned = targetAt (ResponseForm::aligned, azimuth);
    ASSERT_GT (largestDifference (grid, aligned), 0.05f);

    SharedPreparedSets process (SharedPreparedSets::Background::whenAsked);
    HrtfEngine engine (process);
    ASSERT_TRUE (engine.prepare (rate, HrtfProfile::sadieKu100, test::asEveryFactorySet (delayedClicks())));
    engine.reset (HrtfProfile::sadieKu100, azimuth, 0.0f);

    engine.setResponseForm (ResponseForm::aligned, HrtfProfile::sadieKu100, HrtfSetStore::FormBuild::inBackground);
    renderStill (engine, azimuth, 2000);
    EXPECT_EQ (engine.getCurrentLeft(), grid) << "rendered a form that was not built";

    process.buildWaiting();
    renderStill (engine, azimuth, 480);
    std::vector<float> halfway (grid.size());
    for (size_t k = 0; k < grid.size(); ++k)
        halfway[k] = 0.5f * (grid[k] + aligned[k]);
    EXPECT_LT (largestDifference (engine.getCurrentLeft(), halfway), 1.0e-4f);

    renderStill (engine, azimuth, 480);
    EXPECT_LT (largestDifference (engine.getCurrentLeft(), aligned), 1.0e-5f);

    engine.setResponseForm (ResponseForm::grid, HrtfProfile::sadieKu100);
    renderStill (engine, azimuth, 960);
    EXPECT_LT (largestDifference (engine.getCurrentLeft(), grid), 1.0e-5f);
}

// Responses that start with the same early sound in both ears, as diffuse-field equalised
// ones may: their onsets say the ears hear at once, their low frequencies say otherwise. The
// aligned form would lose the interaural delay, so the set stays as it is.
TEST (AlignedInterpolation, LeavesASetWhoseOnsetsHideItsInterauralDelays)
{
    static const SyntheticHrtfProfile earlySound ([] (int direction, int ear, int tap) {
        return (float) (click (tap - arrival (lateralDegrees (direction), ear)) + 0.3 * click (tap - 40.0));
    });

    std::vector<float> filters[2];

    for (const auto form : { ResponseForm::grid, ResponseForm::aligned })
    {
        HrtfEngine engine;
        ASSERT_TRUE (engine.prepare (rate, HrtfProfile::sadieKu100, test::asEveryFactorySet (earlySound)));
        engine.setResponseForm (form, HrtfProfile::sadieKu100);
        engine.reset (HrtfProfile::sadieKu100, 65.0f, 0.0f);
        filters[(int) form] = engine.getCurrentRight();
    }

    EXPECT_EQ (filters[0], filters[1]);
}
