/*
 * Checks binaural rendering from the host's side: the latency reported, the samples returned and
 * the levels at the two ears. The tests set raw parameters on the fixture's plug-in, render a
 * generated signal, and compare the result with the input, with a stereo render or with a known
 * level. Calling SetUp() again inside a test gives a fresh instance, so that settings and sound
 * from the render before do not carry over.
 */
#include "BundleAudio.h"
#include "BundleFixture.h"
#include "PathFile.h"
#include "SignalSource.h"
#include "SofaStateImport.h"

namespace
{
using namespace orvane::test::bundleaudio;

class BundleBinauralTest : public BundleTest
{
protected:
    // SOURCE: DAW at a fixed position, BINAURAL HQ on.
    void binauralAt (double x, double y, double z, double dryWet)
    {
        setRaw ("pathOn", 0);
        setRaw ("x", x);
        setRaw ("y", y);
        setRaw ("z", z);
        setRaw ("dryWet", dryWet);
        setRaw ("binauralHQ", 1);
    }

    static juce::AudioBuffer<float> noise (int channels, int samples, double rate)
    {
        juce::AudioBuffer<float> b;
        juce::String error;
        orvane::host::generateSignal ("noise", rate, channels, samples, 0.5f, b, error);
        // Inverts and scales the second channel so that it is no copy of the first: swapped or
        // mixed channels then show in a sample comparison.
        if (channels > 1)
            b.applyGain (1, 0, samples, -0.7f);
        return b;
    }

    // Pumps the message loop until the host sees the wanted latency, or a deadline only a
    // latency that never comes reaches.
    void waitForLatency (int wanted)
    {
        // Reaching the deadline is no failure in itself; the caller checks the latency afterwards.
        const auto start = juce::Time::getMillisecondCounterHiRes();
        while (plugin->instance().getLatencySamples() != wanted
               && juce::Time::getMillisecondCounterHiRes() - start < 30000.0)
            runMessageLoop (5);
    }
};
} // namespace

TEST_F (BundleBinauralTest, DryOnlyIsTheInputDelayedByExactlyTheLatency)
{
    // The latency is 2 ms in whole samples: 0.002 * 44100 = 88.2 gives 88, while 48000 and 96000
    // give 96 and 192.
    struct Case { double rate; int latency; };
    for (const auto& c : { Case { 44100.0, 88 }, Case { 48000.0, 96 }, Case { 96000.0, 192 } })
    {
        SCOPED_TRACE (c.rate);
        SetUp();
        // The source sits off centre although only the dry signal is wanted, so any rendered sound
        // leaking in would break the exact match.
        binauralAt (0.3, -0.4, 0.2, 0.0);
        orvane::host::RenderSettings settings;
        settings.sampleRate = c.rate;
        const auto in = noise (2, 20000, c.rate);
        const auto out = render (in, settings);

        EXPECT_EQ (plugin->instance().getLatencySamples(), c.latency);

        for (int ch = 0; ch < 2; ++ch)
        {
            // Compared without tolerance: the dry signal may be shifted, but not scaled or
            // filtered.
            for (int i = 0; i < c.latency; ++i)
                ASSERT_EQ (out.getSample (ch, i), 0.0f) << "sample " << i;
            for (int i = c.latency; i < in.getNumSamples(); ++i)
                ASSERT_EQ (out.getSample (ch, i), in.getSample (ch, i - c.latency)) << "sample " << i;
        }
    }
}

TEST_F (BundleBinauralTest, HostLearnsTheLatencyWhenBinauralIsSwitchedDuringPlayback)
{
    binauralAt (0.5, 0.0, 0.0, 100.0);
    setRaw ("binauralHQ", 0);

    // The job is driven block by block instead of through render(), so that the switches fall
    // within one prepared playback.
    orvane::host::RenderSettings settings;
    orvane::host::RenderJob job (*plugin, settings);
    juce::String error;
    ASSERT_TRUE (job.prepare (2, error)) << error;
    EXPECT_EQ (plugin->instance().getLatencySamples(), 0);

    const auto in = noise (2, settings.blockSize, settings.sampleRate);
    juce::AudioBuffer<float> out (2, settings.blockSize);

    // On, off and on again: the latency has to follow in both directions, and once more after
    // returning to 0.
    for (const int binaural : { 1, 0, 1 })
    {
        setRaw ("binauralHQ", binaural);
        // The parameter is set before the block, so this block is the first one processed after
        // the switch; the wait then runs the message loop until the change arrives.
        job.processBlock (in, 0, settings.blockSize, out);
        const int wanted = binaural == 1 ? 96 : 0;
        waitForLatency (wanted);
        EXPECT_EQ (plugin->instance().getLatencySamples(), wanted) << "the host learns the latency";
    }
}

TEST_F (BundleBinauralTest, StaysStereoWithNothingToRenderOrNoCustomSet)
{
    // PLAY PATH with an empty path: the input passes through, no latency.
    setRaw ("binauralHQ", 1);
    const auto in = noise (2, 9600, 48000.0);
    const auto passed = render (in);
    EXPECT_EQ (plugin->instance().getLatencySamples(), 0);
    for (int ch = 0; ch < 2; ++ch)
        EXPECT_EQ (std::memcmp (passed.getReadPointer (ch), in.getReadPointer (ch), sizeof (float) * 9600), 0);

    // "Custom SOFA" selected with no set imported: the stereo treatment, no latency.
    SetUp();
    binauralAt (0.5, 0.5, 0.0, 100.0);
    // binauralAt() has just switched binaural on, so this has to come after it to get the stereo
    // reference.
    setRaw ("binauralHQ", 0);
    const auto stereo = render (in);

    SetUp();
    binauralAt (0.5, 0.5, 0.0, 100.0);
    setRaw ("hrtfProfile", 6);
    const auto customMissing = render (in);
    EXPECT_EQ (plugin->instance().getLatencySamples(), 0);
    for (int ch = 0; ch < 2; ++ch)
        EXPECT_EQ (std::memcmp (customMissing.getReadPointer (ch), stereo.getReadPointer (ch), sizeof (float) * 9600), 0);
}

TEST_F (BundleBinauralTest, ImportedSofaSetRendersTheSideLouderAtItsEar)
{
    const juce::File kemar ("/usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa");
    if (! kemar.existsAsFile())
        GTEST_SKIP() << "Debian's libmysofa1 sample file is not installed";

    // The import edits the state's bytes, not the running plug-in, so they have to be loaded back.
    // The same bytes serve again at the end.
    auto bytes = plugin->getPluginState();
    juce::String error;
    ASSERT_TRUE (orvane::host::importSofaIntoState (bytes, kemar, error)) << error;
    plugin->setPluginState (bytes);

    struct Case { const char* what; double x; bool leftLouder; };
    for (const auto& c : { Case { "left", -1.0, true }, Case { "right", 1.0, false } })
    {
        SCOPED_TRACE (c.what);
        binauralAt (c.x, 0.0, 0.0, 100.0);
        setRaw ("hrtfProfile", 6);
        // The input has a single channel, so a level gap between the ears comes from the
        // rendering.
        const auto out = render (noise (1, 48000, 48000.0));

        EXPECT_EQ (plugin->instance().getLatencySamples(), 96);
        // Leaves out the first 0.1 s; 4800 + 43200 ends exactly at the 48000 rendered samples.
        const double leftDb = 20.0 * std::log10 (rms (out, 0, 4800, 43200));
        const double rightDb = 20.0 * std::log10 (rms (out, 1, 4800, 43200));
        // 6 dB is about twice the amplitude at the nearer ear.
        EXPECT_GT (c.leftLouder ? leftDb - rightDb : rightDb - leftDb, 6.0);
    }

    // The set travels with the state, as in a saved project.
    SetUp();
    plugin->setPluginState (bytes);
    binauralAt (-1.0, 0.0, 0.0, 100.0);
    setRaw ("hrtfProfile", 6);
    // The sound itself is not looked at: a latency of 96 shows that the set was found, since
    // without one it stays at 0.
    render (noise (2, 4800, 48000.0));
    EXPECT_EQ (plugin->instance().getLatencySamples(), 96);
}

// The HRTF sets are resampled to the host rate; a tone must keep its level at every rate.
TEST_F (BundleBinauralTest, ToneKeepsItsLevelAtEveryHostRate)
{
    const auto levelDb = [this] (double rate)
    {
        SetUp();
        binauralAt (-0.6, -0.5, 0.3, 100.0);
        orvane::host::RenderSettings settings;
        settings.sampleRate = rate;
        // Lengths are fixed in seconds, so that each rate measures the same 0.2 s, or 200 periods
        // of the tone: 9600 samples at 48000 Hz, 8820 at 44100 Hz.
        const int samples = (int) (rate * 0.25);
        const auto out = render (sine (1, samples, 1000.0, rate), settings);
        // Skip the latency and the renderer's first glide towards the direction.
        const int start = (int) (rate * 0.05);
        // Averages the power of both ears, so the result is one level for the pair.
        return 10.0 * std::log10 (0.5 * (std::pow (rms (out, 0, start, samples - start), 2.0)
                                        + std::pow (rms (out, 1, start, samples - start), 2.0)));
    };

    const double reference = levelDb (48000.0);

    for (const double rate : { 44100.0, 88200.0, 96000.0, 192000.0, 384000.0 })
        EXPECT_NEAR (levelDb (rate), reference, 0.1) << rate << " Hz";
}

// At the profiles' own rate the frontal pair keeps the unit energy the conversion gave it.
TEST_F (BundleBinauralTest, FrontalImpulseResponseHasUnitEnergyAt48k)
{
    binauralAt (0.0, -1.0, 0.0, 100.0);
    juce::AudioBuffer<float> impulse (2, 4800);
    impulse.clear();
    impulse.setSample (0, 0, 1.0f);
    impulse.setSample (1, 0, 1.0f);
    const auto out = render (impulse);

    double sum = 0.0;
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < out.getNumSamples(); ++i)
            sum += (double) out.getSample (ch, i) * out.getSample (ch, i);

    // The sum covers both ears, so half of it is their mean energy: an energy of 1 at each ear
    // sums to 2 and gives 1 here.
    EXPECT_NEAR (std::sqrt (0.5 * sum), 1.0, 1.0e-3);
}
