#include "BundleAudio.h"
#include "BundleFixture.h"
#include "PathFile.h"

namespace
{
using namespace orvane::test::bundleaudio;

constexpr double rate = 48000.0;

// Writes a path into the plug-in through its state, as a saved project would bring it.
void usePath (orvane::host::HostedPlugin& plugin, const juce::String& text)
{
    const auto file = juce::File::createTempFile (".txt");
    file.replaceWithText (text);
    juce::String error;
    const auto path = orvane::host::readPathFile (file, error);
    file.deleteFile();
    ASSERT_NE (path, nullptr) << error;

    auto bytes = plugin.getPluginState();
    ASSERT_TRUE (orvane::host::replacePathInState (bytes, *path));
    plugin.setPluginState (bytes);
}

// With a constant input at ear level the pan law alone shapes the output, so the
// rendered pair tells where the source was at every sample.
void expectSourceAt (const juce::AudioBuffer<float>& out, int sample, double x)
{
    EXPECT_NEAR (out.getSample (0, sample), expectedLeftGain (x), 2.0e-5) << "sample " << sample << ", x " << x;
    EXPECT_NEAR (out.getSample (1, sample), expectedRightGain (x), 2.0e-5) << "sample " << sample << ", x " << x;
}

constexpr const char* leftToRight = "-1 0 0 0\n1 0 0 1\n";

// Beats per cycle of a `length` choice; "Full Take" of the one-beat line is one beat.
double cycleBeatsOf (int lengthIndex)
{
    const double beats[] = { 1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1 };
    return beats[lengthIndex];
}
} // namespace

TEST_F (BundleTest, PathDrawTraversesTheLineInTimeWithTheHost)
{
    struct Case { const char* what; int lengthIndex; bool loop; double bpm; double startPpq; };
    const Case cases[] = {
        { "1 bar looped from ppq 10", 2, true, 120.0, 10.0 },
        { "1 bar once from ppq 10", 2, false, 120.0, 10.0 },
        { "1 beat looped at 90 bpm", 0, true, 90.0, 3.3 },
        { "full take of the line (1 beat)", 10, true, 120.0, 0.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SetUp();
        usePath (*plugin, leftToRight);
        setRaw ("length", c.lengthIndex);
        setRaw ("loop", c.loop ? 1 : 0);

        orvane::host::RenderSettings settings;
        settings.sampleRate = rate;
        settings.transport.startPpq = c.startPpq;
        settings.transport.bpm = c.bpm;
        const int samples = (int) (rate * 5);
        const auto out = render (constant (2, samples), settings);

        const double cycleBeats = cycleBeatsOf (c.lengthIndex);
        for (int k = 0; k < samples; k += 4801)
        {
            const double elapsed = k * c.bpm / 60.0 / rate;
            const double progress = c.loop ? std::fmod (elapsed, cycleBeats) / cycleBeats
                                           : std::min (elapsed, cycleBeats) / cycleBeats;
            expectSourceAt (out, k, 2.0 * progress - 1.0);
        }
    }
}

TEST_F (BundleTest, StoppedTransportOrMissingPositionHoldsTheFirstPoint)
{
    for (const bool stopped : { true, false })
    {
        SCOPED_TRACE (stopped ? "stopped" : "no position from the host");
        SetUp();
        usePath (*plugin, leftToRight);

        orvane::host::RenderSettings settings;
        settings.transport.playing = ! stopped;
        settings.transport.sendsPosition = stopped;
        settings.transport.startPpq = 7.0;
        const auto out = render (constant (2, 24000), settings);

        for (int k : { 0, 5000, 23999 })
            expectSourceAt (out, k, -1.0);
    }
}

TEST_F (BundleTest, LiveTakeReplaysFromItsAnchorInTheHostTimeline)
{
    // A take recorded from ppq 16 over six beats: x = beat / 3 - 1.
    usePath (*plugin, "anchor 16\n-1 0 0 0\n1 0 0 6\n");
    setRaw ("drawMode", 1);
    setRaw ("length", 2); // one bar, shorter than the take: the take's six beats repeat

    orvane::host::RenderSettings settings;
    settings.transport.startPpq = 12.0;
    const auto out = render (constant (2, (int) (rate * 10)), settings);

    for (const double ppq : { 12.0, 16.0, 17.5, 19.0, 21.5, 23.0, 25.0, 28.0, 31.5 })
    {
        const double beat = ppq < 16.0 ? 0.0 : std::fmod (ppq - 16.0, 6.0);
        expectSourceAt (out, (int) std::llround ((ppq - 12.0) * rate / 2.0), beat / 3.0 - 1.0);
    }
}
