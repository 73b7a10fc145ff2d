#include "SyntheticHrtfProfile.h"
#include "hrtf/HrtfEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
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
std::pair<std::vector<float>, std::vector<float>> renderedPair (HrtfEngine& engine, float azimuth)
{
    engine.reset (HrtfProfile::sadieKu100, azimuth, 0.0f);
    std::vector<float> mono ((size_t) taps, 0.0f), left ((size_t) taps), right ((size_t) taps);
    mono[0] = 1.0f;
    std::vector<float> azimuths ((size_t) taps, azimuth), elevations ((size_t) taps, 0.0f);
    engine.renderBlock (0, azimuths.data(), elevations.data(), mono.data(), left.data(), right.data(), taps);
    return { left, right };
}

struct Rendering
{
    double worstLevelErrorDb = 0.0; // either ear, against the click alone, up to 16 kHz
    double interauralDelay = 0.0;   // from the phase between the ears at 400 Hz, in samples
};

Rendering measure (ResponseForm form, float azimuth)
{
    HrtfEngine engine;
    EXPECT_TRUE (engine.prepare (rate, HrtfProfile::sadieKu100, test::sixOf (delayedClicks())));
    engine.setResponseForm (form, HrtfProfile::sadieKu100);
    const auto [left, right] = renderedPair (engine, azimuth);

    Rendering r;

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
    for (const float azimuth : { 5.0f, 35.0f, 62.5f, 85.0f, 115.0f })
    {
        SCOPED_TRACE (azimuth);
        const double expectedDelay = 0.3 * (90.0 - std::abs (90.0 - azimuth));

        const auto grid = measure (ResponseForm::grid, azimuth);
        const auto aligned = measure (ResponseForm::aligned, azimuth);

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
