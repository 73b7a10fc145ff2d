/*
 * Drives the spatialiser sample by sample and compares its output with a cosine pan law, tabulated
 * levels and bracketed treble gains. Claims that depend on frequency go through sineGains, which
 * measures the steady gain of one sine at one position, and minus3dBFrequency searches over such
 * measurements for a cut-off. Claims about exact samples or about the level alone call process
 * directly. Each sineGains call prepares its own spatialiser, so no filter memory passes between
 * measurements.
 */
#include "render/StereoSpatialiser.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double rate = 48000.0;
constexpr double pi = 3.14159265358979323846;

struct Gains
{
    double left, right;
};

// Steady-state amplitude gains of a sine through the treatment held at one position.
Gains sineGains (float x, float y, float z, double frequency)
{
    orvane::StereoSpatialiser s;
    s.prepare (rate);
    // The first 4800 samples (0.1 s) are fed but not counted, which keeps the filters' start-up
    // out of the result. The 48000 counted ones last one second, a whole number of cycles at 60,
    // 100, 440 or 16000 Hz.
    const int settle = 4800, measure = 48000;
    double inEnergy = 0, leftEnergy = 0, rightEnergy = 0;

    for (int i = 0; i < settle + measure; ++i)
    {
        const float in = (float) std::sin (2.0 * pi * frequency * i / rate);
        const auto out = s.process (x, y, z, in, in);

        if (i >= settle)
        {
            inEnergy += (double) in * in;
            // The level comes back beside the channels, not multiplied into them, so the gain has
            // to include it here.
            leftEnergy += (double) out.left * out.level * out.left * out.level;
            rightEnergy += (double) out.right * out.level * out.right * out.level;
        }
    }

    return { std::sqrt (leftEnergy / inEnergy), std::sqrt (rightEnergy / inEnergy) };
}

double gainDb (double g) { return 20.0 * std::log10 (g); }

// The frequency where the left gain falls 3 dB under its low-frequency value.
double minus3dBFrequency (float y, float z)
{
    // Dividing by the gain at 100 Hz removes the level drop, so that 0.62 behind the listener is
    // not mistaken for filtering.
    const double reference = sineGains (0.0f, y, z, 100.0).left;
    double lo = 200.0, hi = 23000.0;

    // Bisects on the geometric mean, which halves the range in octaves: the first probe is near
    // 2145 Hz. The response must cross -3 dB only once between the bounds.
    for (int i = 0; i < 30; ++i)
    {
        const double mid = std::sqrt (lo * hi);
        (gainDb (sineGains (0.0f, y, z, mid).left / reference) > -3.0 ? lo : hi) = mid;
    }

    return std::sqrt (lo * hi);
}
} // namespace

TEST (StereoSpatialiser, PanLawAttenuatesOnlyTheFarSide)
{
    for (const float x : { -1.0f, -0.5f, -0.25f, 0.0f, 0.3f, 0.75f, 1.0f, 1.7f })
    {
        SCOPED_TRACE (x);
        // A position of 1.7 must sound like 1.0, where the far gain is cos(pi/2) = 0.
        const double clamped = std::clamp ((double) x, -1.0, 1.0);
        const auto g = sineGains (x, 0.0f, 0.0f, 440.0);
        const double farGain = std::cos (std::abs (clamped) * pi / 2.0);

        EXPECT_NEAR (g.left, clamped > 0 ? farGain : 1.0, 1.0e-3);
        EXPECT_NEAR (g.right, clamped < 0 ? farGain : 1.0, 1.0e-3);
    }
}

TEST (StereoSpatialiser, CentreLeavesTheSignalUntouched)
{
    orvane::StereoSpatialiser s;
    s.prepare (rate);

    for (int i = 0; i < 1000; ++i)
    {
        const float in = (float) std::sin (i * 0.37) * 0.8f;
        const auto out = s.process (0.0f, 0.0f, 0.0f, in, -in);
        // Exact equality rules out even a rounding change, and the opposite signs would expose
        // swapped or mixed channels.
        ASSERT_EQ (out.left, in);
        ASSERT_EQ (out.right, -in);
        ASSERT_EQ (out.level, 1.0f);
    }
}

TEST (StereoSpatialiser, LevelDropsBehindAndWithHeight)
{
    struct Case { float y, z, level; };
    // Half way back costs half of the 0.38 drop, and full height either way another 0.025. The
    // last row lies out of range and must match { 1, -1 }.
    const Case cases[] = {
        { 1.0f, 0.0f, 0.62f }, { 0.5f, 0.0f, 0.81f }, { 1.0f, -1.0f, 0.595f }, { 1.0f, 1.0f, 0.595f },
        { -1.0f, 1.0f, 0.975f }, { -1.0f, 0.0f, 1.0f }, { 4.0f, -3.0f, 0.595f },
    };

    orvane::StereoSpatialiser s;
    s.prepare (rate);

    // Silence is enough because only the level is read, and it must follow each jump at once.
    for (const auto& c : cases)
        EXPECT_NEAR (s.process (0.0f, c.y, c.z, 0.0f, 0.0f).level, c.level, 1.0e-6) << c.y << ", " << c.z;
}

TEST (StereoSpatialiser, BehindIsLowPassedAtTheCutoffOfItsHeight)
{
    // A one-pole low-pass sampled at 48 kHz reaches -3 dB a little above its nominal cut-off.
    struct Case { float y, z; double cutoff; };
    const Case cases[] = { { 1.0f, 0.0f, 5000.0 }, { 0.9f, 0.0f, 6500.0 }, { 1.0f, -1.0f, 1800.0 } };

    for (const auto& c : cases)
    {
        const double measured = minus3dBFrequency (c.y, c.z);
        EXPECT_NEAR (measured / c.cutoff, 1.0, 0.12) << "cut-off " << c.cutoff << " measured " << measured;
    }
}

TEST (StereoSpatialiser, FrontAndAboveLiftTheTrebleBelowDarkensIt)
{
    struct Case { const char* what; float y, z; double lowGain, highMin, highMax; };
    // The 0.975 in the bounds is the level drop of height, which lowers bass and treble alike.
    const Case cases[] = {
        { "front", -1.0f, 0.0f, 1.0, 1.10, 1.16 },           // up to 16 % more treble
        { "front and above", -1.0f, 1.0f, 0.975, 1.5, 1.64 * 0.975 },
        { "below, ear level", 0.0f, -1.0f, 0.975, 0.58 * 0.975, 0.68 * 0.975 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EXPECT_NEAR (sineGains (0.0f, c.y, c.z, 60.0).left, c.lowGain, 0.01);
        const double high = sineGains (0.0f, c.y, c.z, 16000.0).left;
        EXPECT_GT (high, c.highMin);
        EXPECT_LT (high, c.highMax);
    }
}

// A host may process before it prepares: the treatment then is the one of 44.1 kHz.
TEST (StereoSpatialiser, BeforePreparationSoundsAsPreparedAt44100)
{
    orvane::StereoSpatialiser unprepared, prepared;
    prepared.prepare (44100.0);

    for (int i = 0; i < 2000; ++i)
    {
        const float in = (float) std::sin (0.37 * i) * 0.5f;
        // An off-centre position with height, fed opposite signs, brings the pan and the tone
        // filters into play.
        const auto a = unprepared.process (0.2f, -0.9f, 0.4f, in, -in);
        const auto b = prepared.process (0.2f, -0.9f, 0.4f, in, -in);
        ASSERT_EQ (a.left, b.left) << i;
        ASSERT_EQ (a.right, b.right) << i;
    }
}
