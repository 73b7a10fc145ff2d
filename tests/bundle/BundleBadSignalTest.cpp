/*
 * Renders one sine twice for each mode: through the fixture's plug-in with bad samples written
 * over it, and through a freshly loaded reference with zeros at the same places. Both instances
 * get the same parameters first, so a difference between the outputs points to the bad values or
 * to what they left behind. All stretches share one render, so a later one also meets whatever
 * state the earlier ones left.
 */
#include "BundleAudio.h"
#include "BundleFixture.h"

#include <limits>

// A faulty signal from upstream (NaN, infinities, 1e30) goes through the real bundle as a
// host would send it: every output sample stays finite, and 320 samples after each bad
// stretch the output is the same as that of a second instance fed silence in its place.
namespace
{
constexpr double rate = 48000.0;
// Must exceed the longest stretch plus the response: 1000 + 320 = 1320 leaves 1080 samples in
// which the two outputs have to agree.
constexpr int spacing = 2400;          // between the starts of two bad stretches
constexpr int responseLength = 320;
constexpr float nanSample = std::numeric_limits<float>::quiet_NaN();
constexpr float infSample = std::numeric_limits<float>::infinity();

struct BadStretch
{
    const char* what;
    int length;
    float value;
};

const BadStretch stretches[] = {
    { "one NaN", 1, nanSample },
    { "one +Inf", 1, infSample },
    { "one -Inf", 1, -infSample },
    { "one 1e30", 1, 1.0e30f },
    { "a block of NaN", 512, nanSample },
    { "1e30 for 1000 samples", 1000, 1.0e30f },
};

struct Mode
{
    const char* what;
    double x, y, z;
    bool binaural;
};

class BundleBadSignalTest : public BundleTest
{
protected:
    static void setUp (orvane::host::HostedPlugin& instance, const Mode& mode)
    {
        // The assertion leaves only this lambda, so after an unknown id the remaining parameters
        // are still set.
        const auto set = [&instance] (const char* id, double raw) {
            const auto* p = instance.findParameter (id);
            float normalised = 0.0f;
            ASSERT_TRUE (p != nullptr && instance.normalisedFromRaw (*p, raw, normalised)) << id;
            instance.setNormalised (*p, normalised);
        };

        // With the path off, the fixed x, y and z place the source.
        set ("pathOn", 0);
        set ("x", mode.x);
        set ("y", mode.y);
        set ("z", mode.z);
        set ("binauralHQ", mode.binaural ? 1 : 0);
    }

    static juce::AudioBuffer<float> renderWith (orvane::host::HostedPlugin& instance, const juce::AudioBuffer<float>& in)
    {
        orvane::host::RenderSettings settings;
        settings.sampleRate = rate;
        orvane::host::RenderJob job (instance, settings);
        juce::String error;
        EXPECT_TRUE (job.prepare (in.getNumChannels(), error)) << error;
        return job.renderAll (in);
    }
};
} // namespace

TEST_F (BundleBadSignalTest, OutputStaysFiniteAndRecoversAfterEveryBadStretch)
{
    const Mode modes[] = {
        { "stereo, behind left", -0.5, 0.8, 0.0, false },
        { "passed through at the centre", 0.0, 0.0, 0.0, false },
        { "binaural, above right", 0.6, -0.2, 0.7, true },
    };

    // One spacing of untouched sine comes first, then one for each stretch: 2400 * 7 = 16800
    // samples, the last stretch starting at 14400.
    const int samples = spacing * ((int) std::size (stretches) + 1);
    const auto clean = orvane::test::bundleaudio::sine (2, samples, 440.0, rate);

    for (const auto& mode : modes)
    {
        SCOPED_TRACE (mode.what);
        juce::String error;
        auto reference = orvane::host::HostedPlugin::load (bundleFile(), rate, 512, error);
        ASSERT_NE (reference, nullptr) << error;

        setUp (*plugin, mode);
        setUp (*reference, mode);

        auto bad = clean, silenced = clean;

        for (size_t k = 0; k < std::size (stretches); ++k)
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < stretches[k].length; ++i)
                {
                    bad.setSample (ch, spacing * ((int) k + 1) + i, stretches[k].value);
                    silenced.setSample (ch, spacing * ((int) k + 1) + i, 0.0f);
                }

        const auto out = renderWith (*plugin, bad);
        const auto expected = renderWith (*reference, silenced);
        ASSERT_EQ (out.getNumSamples(), samples);

        for (size_t k = 0; k < std::size (stretches); ++k)
        {
            SCOPED_TRACE (stretches[k].what);
            const int start = spacing * ((int) k + 1);
            // -1 means that no sample differed, which passes the limit below.
            int nonFinite = 0, lastDifference = -1;

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < spacing; ++i)
                {
                    const float v = out.getSample (ch, start + i);
                    nonFinite += std::isfinite (v) ? 0 : 1;

                    // A NaN compares false here and is not seen as a difference; the count above
                    // catches it.
                    if (std::abs (v - expected.getSample (ch, start + i)) > 1.0e-6f)
                        lastDifference = std::max (lastDifference, i);
                }

            EXPECT_EQ (nonFinite, 0);
            // Indices count from the start of the stretch: after a single bad sample the last one
            // that may differ is 320, after the 512-sample block it is 831.
            EXPECT_LT (lastDifference, stretches[k].length + responseLength);
        }
    }
}
