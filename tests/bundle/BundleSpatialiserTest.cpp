#include "BundleAudio.h"
#include "BundleFixture.h"
#include "SignalSource.h"

namespace
{
using namespace orvane::test::bundleaudio;

constexpr double rate = 48000.0;

class BundleSpatialiserTest : public BundleTest
{
protected:
    // SOURCE: DAW, the source held where X, Y and Z say.
    void holdAt (double x, double y, double z, double dryWet = 100.0)
    {
        setRaw ("pathOn", 0);
        setRaw ("x", x);
        setRaw ("y", y);
        setRaw ("z", z);
        setRaw ("dryWet", dryWet);
    }

    // Output over input RMS of each side for a steady sine, after the filters settle.
    std::pair<double, double> sineGains (double frequency, int channels = 2)
    {
        const int samples = 24000, settle = 4800;
        const auto in = sine (channels, samples, frequency, rate);
        orvane::host::RenderSettings settings;
        settings.sampleRate = rate;
        const auto out = render (in, settings);
        const double inRms = rms (in, 0, settle, samples - settle);
        return { rms (out, 0, settle, samples - settle) / inRms, rms (out, 1, settle, samples - settle) / inRms };
    }

    // The frequency where the left side falls 3 dB below its level at 100 Hz.
    double minus3dBFrequency()
    {
        const double reference = sineGains (100.0).first;
        double lo = 300.0, hi = 23000.0;

        for (int i = 0; i < 22; ++i)
        {
            const double mid = std::sqrt (lo * hi);
            (20.0 * std::log10 (sineGains (mid).first / reference) > -3.0 ? lo : hi) = mid;
        }

        return std::sqrt (lo * hi);
    }
};
} // namespace

TEST_F (BundleSpatialiserTest, PanLawFollowsX)
{
    for (const double x : { -1.0, -0.6, -0.2, 0.35, 0.8, 1.0 })
    {
        SCOPED_TRACE (x);
        holdAt (x, 0.0, 0.0);
        const auto [left, right] = sineGains (440.0);
        EXPECT_NEAR (left, expectedLeftGain (x), 1.0e-3);
        EXPECT_NEAR (right, expectedRightGain (x), 1.0e-3);
    }
}

TEST_F (BundleSpatialiserTest, BehindIsQuieterAndLowPassed)
{
    // Straight behind: level 0.62 on low frequencies, and a one-pole low-pass at 5 kHz
    // (which a 48 kHz one-pole reaches at about 5.2 kHz).
    holdAt (0.0, 1.0, 0.0);
    EXPECT_NEAR (sineGains (100.0).first, 0.62, 2.0e-3);
    EXPECT_NEAR (minus3dBFrequency(), 5000.0, 500.0);

    // Below and behind: the cut-off bottoms out at 1.8 kHz and the level is 0.595.
    holdAt (0.0, 1.0, -1.0);
    EXPECT_NEAR (sineGains (50.0).first, 0.595, 3.0e-3);
    EXPECT_NEAR (minus3dBFrequency(), 1800.0, 250.0);
}

TEST_F (BundleSpatialiserTest, CentreAndDryOnlyPassTheInputExactly)
{
    struct Case { const char* what; double x, y, z, dryWet; };
    const Case cases[] = {
        { "centre, fully wet", 0.0, 0.0, 0.0, 100.0 },
        { "centre, half wet", 0.0, 0.0, 0.0, 50.0 },
        { "right and behind, dry only", 0.7, 0.9, -0.4, 0.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SetUp();
        holdAt (c.x, c.y, c.z, c.dryWet);
        juce::AudioBuffer<float> in;
        juce::String error;
        orvane::host::generateSignal ("noise", rate, 2, 48000, 0.7f, in, error);
        in.applyGain (1, 0, in.getNumSamples(), -0.5f); // make the sides differ
        const auto out = render (in);

        for (int ch = 0; ch < 2; ++ch)
            EXPECT_EQ (std::memcmp (out.getReadPointer (ch), in.getReadPointer (ch), sizeof (float) * 48000), 0);
    }
}

TEST_F (BundleSpatialiserTest, MonoInputFeedsBothSides)
{
    holdAt (0.0, 0.5, 0.3);
    const auto [left, right] = sineGains (1000.0, 1);
    EXPECT_GT (left, 0.5);
    EXPECT_DOUBLE_EQ (left, right);

    holdAt (-0.5, 0.5, 0.3);
    const auto [l2, r2] = sineGains (1000.0, 1);
    EXPECT_NEAR (r2 / l2, std::cos (0.5 * juce::MathConstants<double>::halfPi), 1.0e-4);
}

TEST_F (BundleSpatialiserTest, DryWetChangesRampLinearlyOverTwentyMilliseconds)
{
    for (const double sampleRate : { 48000.0, 44100.0 })
    {
        SCOPED_TRACE (sampleRate);
        SetUp();
        // Hard right: the left side is silent when wet, so its output is 1 - wet for a constant 1.
        holdAt (1.0, 0.0, 0.0, 100.0);

        orvane::host::RenderSettings settings;
        settings.sampleRate = sampleRate;
        settings.blockSize = 256;
        orvane::host::RenderJob job (*plugin, settings);
        juce::String error;
        ASSERT_TRUE (job.prepare (2, error)) << error;

        const int blocks = 20, changeAt = 4, total = blocks * settings.blockSize;
        const auto in = constant (2, total);
        juce::AudioBuffer<float> out (2, total);

        for (int b = 0; b < blocks; ++b)
        {
            if (b == changeAt)
                setRaw ("dryWet", 0.0);
            job.processBlock (in, b * settings.blockSize, settings.blockSize, out);
        }

        const int ramp = (int) std::floor (sampleRate * 0.02);
        const int start = changeAt * settings.blockSize;
        EXPECT_NEAR (out.getSample (0, start - 1), 0.0f, 1.0e-6);

        for (int k = 1; k <= ramp; ++k)
            ASSERT_NEAR (out.getSample (0, start + k - 1), (double) k / ramp, 1.0e-5) << "ramp sample " << k;

        EXPECT_EQ (out.getSample (0, start + ramp + 10), 1.0f);
    }
}
