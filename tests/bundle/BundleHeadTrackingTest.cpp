#include "BundleFixture.h"
#include "MalformedOscPackets.h"
#include "OscClient.h"
#include "SignalSource.h"
#include "TemporaryHome.h"

#include <atomic>
#include <cmath>
#include <optional>
#include <thread>

// A head tracker's messages, sent with liblo's oscsend or a raw UDP socket to the bundle a
// host loaded: in BINAURAL HQ the head turns the scene as the source itself would turn,
// and everywhere the head must not count, sound and state stay exactly what they were.
namespace
{
using orvane::host::HostedPlugin;

constexpr double arrivalTimeoutMs = 10000.0;
// The renderer is within 1e-5 of the peak of its model; the pose reaches the audio thread
// in 16 bits per quaternion component (about 0.004 degrees), which moves the filters by a
// few 1e-5 more.
constexpr float turnTolerance = 1.0e-4f;

struct Tracking
{
    bool enabled = true, invertYaw = false, inRenders = false;
};

struct Place
{
    double x, y, z;
};

constexpr Place ahead { 0.0, -1.0, 0.0 }, onTheRight { 1.0, 0.0, 0.0 }, onTheLeft { -1.0, 0.0, 0.0 };
// Straight ahead, below by atan (0.5) = 26.565051 degrees (z moves in steps of 0.01).
constexpr Place aheadBelow { 0.0, -1.0, -0.5 };

void set (HostedPlugin& instance, const char* id, double raw)
{
    const auto* p = instance.findParameter (id);
    float normalised = 0.0f;
    ASSERT_TRUE (p != nullptr && instance.normalisedFromRaw (*p, raw, normalised)) << id << " = " << raw;
    instance.setNormalised (*p, normalised);
}

// SOURCE: DAW at a fixed place, all wet.
void place (HostedPlugin& instance, Place p, bool binaural = true)
{
    set (instance, "pathOn", 0);
    set (instance, "x", p.x);
    set (instance, "y", p.y);
    set (instance, "z", p.z);
    set (instance, "dryWet", 100);
    set (instance, "binauralHQ", binaural ? 1 : 0);
}

// From a fresh preparation, played live as a host's audio callback does, or bounced, in
// blocks of 512 at 48 kHz.
juce::AudioBuffer<float> play (HostedPlugin& hosted, const juce::AudioBuffer<float>& input, bool bounce = false)
{
    constexpr int blockSize = 512;
    auto& instance = hosted.instance();
    instance.setNonRealtime (bounce);
    instance.prepareToPlay (48000.0, blockSize);

    juce::AudioBuffer<float> output (input);
    juce::MidiBuffer midi;

    for (int start = 0; start < output.getNumSamples(); start += blockSize)
    {
        juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), 2, start,
                                        std::min (blockSize, output.getNumSamples() - start));
        instance.processBlock (block, midi);
    }

    instance.releaseResources();
    return output;
}

bool identical (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return false;

    for (int ch = 0; ch < a.getNumChannels(); ++ch)
    {
        const auto bytes = sizeof (float) * (size_t) a.getNumSamples();
        if (std::memcmp (a.getReadPointer (ch), b.getReadPointer (ch), bytes) != 0)
            return false;
    }

    return true;
}

float largestDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return std::numeric_limits<float>::infinity();

    float largest = 0.0f;
    for (int ch = 0; ch < a.getNumChannels(); ++ch)
        for (int i = 0; i < a.getNumSamples(); ++i)
            largest = std::max (largest, std::abs (a.getSample (ch, i) - b.getSample (ch, i)));
    return largest;
}

float peak (const juce::AudioBuffer<float>& b) { return b.getMagnitude (0, b.getNumSamples()); }

bool finite (const juce::AudioBuffer<float>& b)
{
    for (int ch = 0; ch < b.getNumChannels(); ++ch)
        for (int i = 0; i < b.getNumSamples(); ++i)
            if (! std::isfinite (b.getSample (ch, i)))
                return false;
    return true;
}

juce::AudioBuffer<float> noise (int samples)
{
    juce::AudioBuffer<float> b;
    juce::String error;
    orvane::host::generateSignal ("noise", 48000.0, 2, samples, 0.5f, b, error);
    return b;
}

class BundleHeadTrackingTest : public BundleTest
{
protected:
    // Each test writes the settings first: the first instance of the process reads them.
    void SetUp() override
    {
        if (! orvane::test::oscclient::oscsendInstalled())
            GTEST_SKIP() << "oscsend (liblo-tools) is not installed: scripts/install-deps.sh installs it";

        ASSERT_GT (port, 0);
    }

    // Loads the bundle with these settings, or with no settings file at all. Every earlier
    // instance is gone first, so the process's tracker starts again from the file.
    void loadWith (std::optional<Tracking> tracking)
    {
        plugin.reset();
        const auto file = home.presetFolder().getSiblingFile ("HeadTracking.xml");
        file.deleteFile();

        if (tracking.has_value())
        {
            juce::XmlElement xml ("HEAD_TRACKING");
            xml.setAttribute ("enabled", tracking->enabled ? 1 : 0);
            xml.setAttribute ("port", port);
            xml.setAttribute ("invertYaw", tracking->invertYaw ? 1 : 0);
            xml.setAttribute ("invertPitch", 0);
            xml.setAttribute ("invertRoll", 0);
            xml.setAttribute ("inRenders", tracking->inRenders ? 1 : 0);
            ASSERT_TRUE (file.getParentDirectory().createDirectory());
            ASSERT_TRUE (xml.writeTo (file));
        }

        BundleTest::SetUp();
    }

    void send (const juce::StringArray& message)
    {
        ASSERT_EQ (orvane::test::oscclient::oscsend (port, message), 0) << "oscsend " << message.joinIntoString (" ");
    }

    // Renders the input live until the output is no longer `before`: what was sent has
    // arrived. False after the timeout.
    bool waitForChangeFrom (const juce::AudioBuffer<float>& before)
    {
        const auto start = juce::Time::getMillisecondCounterHiRes();

        while (juce::Time::getMillisecondCounterHiRes() - start < arrivalTimeoutMs)
        {
            if (! identical (play (*plugin, input), before))
                return true;

            runMessageLoop (2);
        }

        return false;
    }

    TemporaryHome home;
    const int port = freeUdpPort();
    juce::AudioBuffer<float> input = noise (9600);
};
} // namespace

TEST_F (BundleHeadTrackingTest, AMessageFromOscsendTurnsTheSceneAsTheSourceItselfWouldTurn)
{
    const juce::StringArray yawLeft90 { "/orvane/ypr", "fff", "90", "0", "0" };

    struct Case
    {
        const char* what;
        Tracking tracking;
        juce::StringArray message;
        Place heardAt;
        bool bounce;
        // BINAURAL HQ keeps the level the room's place gives (2.5 % less per unit of
        // height); ahead, where the turned source is, that level is 1.
        float levelAtPlace = 1.0f;
    };

    const Case cases[] = {
        { "head turned left 90: the source ahead is on the right", {}, yawLeft90, onTheRight, false },
        { "the same turn as a quaternion (w, x, y, z)", {},
          { "/SceneRotator/quaternion", "ffff", "0.70710678", "0", "0", "0.70710678" }, onTheRight, false },
        { "the same turn in ints", {}, { "/ypr", "iii", "90", "0", "0" }, onTheRight, false },
        { "the same turn as a yaw alone", {}, { "/tracker/head/yaw", "f", "90" }, onTheRight, false },
        { "head up: the source ahead is below", {}, { "/orvane/ypr", "fff", "0", "26.565051", "0" }, aheadBelow, false,
          1.0f - 0.025f * 0.5f },
        { "yaw inverted: the head turned right, the source is on the left", { true, true, false }, yawLeft90,
          onTheLeft, false },
        { "a bounce with HEAD TRACKING IN RENDERS", { true, false, true }, yawLeft90, onTheRight, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        loadWith (c.tracking);
        ASSERT_NE (plugin, nullptr);
        place (*plugin, c.heardAt);
        auto expected = play (*plugin, input);
        expected.applyGain (1.0f / c.levelAtPlace);
        place (*plugin, ahead);
        const auto untracked = play (*plugin, input);

        send (c.message);
        ASSERT_TRUE (waitForChangeFrom (untracked)) << "the message never turned the scene";
        const auto turned = play (*plugin, input, c.bounce);

        EXPECT_LE (largestDifference (turned, expected), turnTolerance * peak (expected));
        EXPECT_GT (largestDifference (turned, untracked), 0.1f * peak (untracked));
    }
}

TEST_F (BundleHeadTrackingTest, WhereTheHeadMustNotCountSoundAndStateAreBitIdentical)
{
    enum class Mode
    {
        binauralLive,
        stereoLive,
        binauralBounce
    };

    const auto renderIn = [this] (Mode mode) {
        place (*plugin, { 0.4, -0.6, 0.2 }, mode != Mode::stereoLive);
        return play (*plugin, input, mode == Mode::binauralBounce);
    };

    // No settings file: as before head tracking existed.
    loadWith (std::nullopt);
    ASSERT_NE (plugin, nullptr);
    const juce::AudioBuffer<float> before[] { renderIn (Mode::binauralLive), renderIn (Mode::stereoLive),
                                              renderIn (Mode::binauralBounce) };
    const auto stateBefore = plugin->getPluginState(); // with the parameters of the last mode

    struct Case
    {
        const char* what;
        Tracking tracking;
        bool portHeldFirst; // by another program, before the bundle loads
        Mode mode;
    };

    const Case cases[] = {
        { "a disabled receiver", { false, false, false }, false, Mode::binauralLive },
        { "the stereo spatialiser with the head turned", {}, false, Mode::stereoLive },
        { "a bounce with the head turned", {}, false, Mode::binauralBounce },
        { "a port another program holds", {}, true, Mode::binauralLive },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A program of JUCE's holds the port: its sockets allow the address to be reused.
        juce::DatagramSocket otherProgram (false);

        if (c.portHeldFirst)
        {
            plugin.reset();
            ASSERT_TRUE (otherProgram.bindToPort (port));
        }

        loadWith (c.tracking);
        ASSERT_NE (plugin, nullptr);
        const bool listening = c.tracking.enabled && ! c.portHeldFirst;

        if (! listening && ! c.portHeldFirst)
        {
            ASSERT_TRUE (otherProgram.bindToPort (port)) << "a disabled receiver holds no port";
        }

        const auto untracked = renderIn (Mode::binauralLive);
        EXPECT_TRUE (identical (untracked, before[(int) Mode::binauralLive]));
        send ({ "/orvane/ypr", "fff", "90", "0", "0" });

        if (listening)
        {
            ASSERT_TRUE (waitForChangeFrom (untracked)) << "the head never turned";
        }
        else
        {
            // The message went to the other program, not to the instance.
            ASSERT_EQ (otherProgram.waitUntilReady (true, (int) arrivalTimeoutMs), 1);
            char received[64];
            EXPECT_GT (otherProgram.read (received, sizeof (received), false), 0);
        }

        EXPECT_TRUE (identical (renderIn (c.mode), before[(int) c.mode]));
        renderIn (Mode::binauralBounce);
        EXPECT_EQ (plugin->getPluginState(), stateBefore);
    }
}

TEST_F (BundleHeadTrackingTest, MalformedPacketsAndABurstChangeNothingAndCrashNothing)
{
    // Short renders: every packet below waits for a few.
    input = noise (2400);
    loadWith (Tracking {});
    ASSERT_NE (plugin, nullptr);
    place (*plugin, ahead);
    orvane::test::oscclient::RawSender sender (port);

    // What each pose sounds like, in the order valid messages set them, once the tracker holds it.
    std::vector<juce::AudioBuffer<float>> heard { play (*plugin, input) };
    for (const auto& angles : { std::initializer_list<float> { 90, 0, 0 }, { 90, 0, 30 }, { 60, 0, 30 }, { 90, 0, 0 } })
    {
        ASSERT_TRUE (sender.send (OscPacket::message ("/ypr", angles)));
        ASSERT_TRUE (waitForChangeFrom (heard.back())) << "a valid message never arrived";
        heard.push_back (play (*plugin, input));
    }
    const auto& turned = heard[1];
    const auto& turnedAndRolled = heard[2];
    const auto& rolledAndTurnedBack = heard[3];
    ASSERT_TRUE (identical (heard[4], turned)) << "the same pose sounds the same every time";

    const auto bad = malformedOscPackets();

    // Each bad packet, then a valid message that moves one angle only: the first change heard
    // is that message's, with the other angles untouched. Twice, with a different angle, so
    // that what a bad packet might do to any angle outlives the valid message once.
    struct Step
    {
        OscPacket afterBadPacket;
        const juce::AudioBuffer<float>& from;
        const juce::AudioBuffer<float>& to;
        bool sendsBadPacket;
    };

    const Step cycle[] = {
        { OscPacket::message ("/roll", { 30 }), turned, turnedAndRolled, true },
        { OscPacket::message ("/yaw", { 60 }), turnedAndRolled, rolledAndTurnedBack, true },
        { OscPacket::message ("/ypr", { 90, 0, 0 }), rolledAndTurnedBack, turned, false },
    };

    for (const auto& b : bad)
    {
        for (const auto& step : cycle)
        {
            if (step.sendsBadPacket)
            {
                ASSERT_TRUE (sender.send (b.packet)) << b.what;
            }

            ASSERT_TRUE (sender.send (step.afterBadPacket));
            ASSERT_TRUE (waitForChangeFrom (step.from)) << "after " << b.what << ": the tracker stopped listening";
            ASSERT_TRUE (identical (play (*plugin, input), step.to)) << b.what << ": the head moved";
        }
    }

    // 20000 valid messages as fast as a socket sends them, while the audio plays.
    std::atomic<bool> bursting { true };
    std::thread burst ([&] {
        orvane::test::oscclient::RawSender burster (port);
        juce::Random angles (7);
        for (int i = 0; i < 20000; ++i)
        {
            const float yaw = angles.nextFloat() * 360.0f - 180.0f;
            burster.send (i % 2 == 0 ? OscPacket::message ("/ypr", { yaw, 10, -5 })
                                     : OscPacket::message ("/quat", { 0.9f, 0.1f, -0.2f, yaw / 360.0f }));
        }
        bursting = false;
    });

    bool allFinite = true;
    while (bursting)
        allFinite = finite (play (*plugin, input)) && allFinite;
    burst.join();
    EXPECT_TRUE (allFinite);

    // A datagram the burst filled the socket with may be dropped: the last word is sent until heard.
    const auto start = juce::Time::getMillisecondCounterHiRes();
    bool back = false;
    while (! back && juce::Time::getMillisecondCounterHiRes() - start < arrivalTimeoutMs)
    {
        ASSERT_TRUE (sender.send (OscPacket::message ("/ypr", { 90, 0, 0 })));
        runMessageLoop (2);
        back = identical (play (*plugin, input), turned);
    }
    EXPECT_TRUE (back) << "the tracker stopped listening after the burst";
}

TEST_F (BundleHeadTrackingTest, OneMessageTurnsEveryInstanceOfTheProcess)
{
    loadWith (Tracking {});
    ASSERT_NE (plugin, nullptr);
    place (*plugin, onTheRight);
    const auto expected = play (*plugin, input);
    place (*plugin, ahead);
    const auto untracked = play (*plugin, input);

    std::vector<std::unique_ptr<HostedPlugin>> others;
    for (int i = 1; i < 20; ++i)
    {
        juce::String error;
        others.push_back (HostedPlugin::load (bundleFile(), 48000.0, 512, error));
        ASSERT_NE (others.back(), nullptr) << error;
        place (*others.back(), ahead);
    }

    send ({ "/orvane/ypr", "fff", "90", "0", "0" });
    ASSERT_TRUE (waitForChangeFrom (untracked));

    for (size_t i = 0; i < others.size(); ++i)
        EXPECT_LE (largestDifference (play (*others[i], input), expected), turnTolerance * peak (expected))
            << "instance " << i + 2;
}
