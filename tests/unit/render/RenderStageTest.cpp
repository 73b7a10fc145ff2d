/*
 * Tests the stage that renders a stereo buffer in place from one position per sample, either for
 * loudspeakers or binaurally. Synthetic ear responses replace measured ones, which lets the
 * expected output be worked out by formula or against a second render. Each test prepares the HRTF
 * engine first, then the stage with a latency in samples, and calls beginBlock with the settings
 * before each process. The tests cover untouched pass-through, dry and wet alignment, the latency
 * asked for, the return from binaural to stereo, and head rotation.
 */
#include "render/RenderStage.h"

#include "hrtf/SyntheticHrtfProfile.h"
#include "support/TestNoise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
using orvane::MotionPoint;
using orvane::OutputMode;
using orvane::RenderStage;

constexpr double rate = 48000.0;
// Serves both as the tap of the synthetic response and as the latency handed to the stage; the two
// must agree for the dry and wet signals to line up.
constexpr int latency = 96;

// Left ear: a unit tap at 96 on every direction; right ear: half of it, so that the
// binaural output is exactly the mono input delayed by the latency (and half of it).
orvane::test::SyntheticHrtfProfile::Response delayedUnit()
{
    return [] (int, int ear, int tap) { return tap == latency ? (ear == 0 ? 1.0f : 0.5f) : 0.0f; };
}

struct Rendered
{
    std::vector<float> left, right;
};

// The channels are ramps of different slope and sign, starting at 0.001 and -0.002, so a shift, a
// swap or a mix of the two changes the values. The returned buffers held the input and were
// overwritten by the stage.
Rendered renderRamp (RenderStage& stage, const RenderStage::BlockSettings& settings, MotionPoint at, int samples)
{
    Rendered r { std::vector<float> ((size_t) samples), std::vector<float> ((size_t) samples) };
    for (int i = 0; i < samples; ++i)
    {
        r.left[(size_t) i] = 0.001f * (float) (i + 1);
        r.right[(size_t) i] = -0.002f * (float) (i + 1);
    }

    const std::vector<MotionPoint> positions ((size_t) samples, at);
    stage.beginBlock (settings);
    stage.process (positions.data(), r.left.data(), r.right.data(), false, samples);
    return r;
}

class RenderStageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The engine comes first because the stage is prepared with the latency it reports.
        ASSERT_TRUE (stage.getHrtfEngine().prepare (rate, orvane::HrtfProfile::sadieKu100, orvane::test::asEveryFactorySet (profile)));
        stage.prepare (rate, stage.getHrtfEngine().getLatencySamples(), {});
    }

    const orvane::test::SyntheticHrtfProfile profile { delayedUnit() };
    RenderStage stage;
};
} // namespace

TEST_F (RenderStageTest, PassesTheInputThroughWhenThereIsNothingToRender)
{
    struct Case { const char* what; RenderStage::BlockSettings settings; MotionPoint at; };
    const Case cases[] = {
        { "nothing to play, binaural asked", { .outputMode = OutputMode::binaural, .nothingToPlay = true },
          { 0.5f, 0.5f, 0.0f, 0.0 } },
        { "stereo at the centre", { .outputMode = OutputMode::stereo }, { 0.0f, 0.0f, 0.0f, 0.0 } },
        { "stereo, dry only", { .outputMode = OutputMode::stereo, .dryWet = 0.0f }, { 0.7f, 0.2f, -0.4f, 0.0 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Prepared afresh with the settings of the case, so that nothing carries over from the
        // case before.
        stage.prepare (rate, latency, c.settings);
        const auto out = renderRamp (stage, c.settings, c.at, 300);

        for (int i = 0; i < 300; ++i)
        {
            // Compared for equality, not nearness: with nothing to render, the samples must come
            // out unchanged and undelayed.
            ASSERT_EQ (out.left[(size_t) i], 0.001f * (float) (i + 1)) << i;
            ASSERT_EQ (out.right[(size_t) i], -0.002f * (float) (i + 1)) << i;
        }
        EXPECT_EQ (stage.getWantedLatency(), 0);
    }
}

TEST_F (RenderStageTest, BinauralDelaysTheDryAndTheWetAlike)
{
    // Front, so the level factor is 1; half dry, half wet.
    const RenderStage::BlockSettings settings { .outputMode = OutputMode::binaural, .dryWet = 0.5f };
    stage.prepare (rate, latency, settings);
    EXPECT_EQ (stage.getModeInUse(), OutputMode::binaural);
    EXPECT_EQ (stage.getWantedLatency(), latency);

    const auto out = renderRamp (stage, settings, { 0.0f, -1.0f, 0.0f, 0.0 }, 400);

    for (int i = 0; i < 400; ++i)
    {
        // k is the input sample heard at output i, negative while nothing has arrived. At i = 96,
        // k is 0: the inputs are 0.001 and -0.002 and their mono mix is -0.0005. The left output
        // is 0.0005 - 0.00025 = 0.00025, and the right, whose ear gets half, is -0.001 - 0.000125
        // = -0.001125.
        const int k = i - latency;
        const double inL = k >= 0 ? 0.001 * (k + 1) : 0.0, inR = k >= 0 ? -0.002 * (k + 1) : 0.0;
        const double mono = 0.5 * (inL + inR);
        ASSERT_NEAR (out.left[(size_t) i], 0.5 * inL + 0.5 * mono, 1.0e-6) << i;
        ASSERT_NEAR (out.right[(size_t) i], 0.5 * inR + 0.5 * 0.5 * mono, 1.0e-6) << i;
    }
}

TEST_F (RenderStageTest, LatencyFollowsTheBinauralDecisionEveryBlock)
{
    constexpr auto binaural = OutputMode::binaural;
    constexpr int custom = (int) orvane::HrtfProfile::customSofa;
    struct Step { RenderStage::BlockSettings settings; OutputMode inUse; int wanted; };
    // The steps run in order on one stage that is not prepared again, so each one also tests the
    // change from the step before. The last two differ only in nothingToPlay, which alone turns
    // binaural into stereo with no latency.
    const Step steps[] = {
        { { .outputMode = OutputMode::stereo }, OutputMode::stereo, 0 },
        { { .outputMode = binaural, .hrtfProfile = 0 }, binaural, latency },
        { { .outputMode = binaural, .hrtfProfile = custom }, OutputMode::stereo, 0 }, // no custom set installed
        { { .outputMode = binaural, .hrtfProfile = 3, .nothingToPlay = true }, OutputMode::stereo, 0 },
        { { .outputMode = binaural, .hrtfProfile = 3 }, binaural, latency },
    };

    for (const auto& step : steps)
    {
        renderRamp (stage, step.settings, { 0.3f, 0.3f, 0.0f, 0.0 }, 64);
        EXPECT_EQ (stage.getModeInUse(), step.inUse);
        EXPECT_EQ (stage.getWantedLatency(), step.wanted);
    }
}

// In binaural mode the stereo filters follow the input only as far as the end of each
// call needs: back in stereo, the output is the one of a spatialiser that ran all along.
TEST_F (RenderStageTest, StereoAfterBinauralSoundsAsIfItsFiltersHadRunAllAlong)
{
    for (const double at : { 48000.0, 96000.0 })
    {
        SCOPED_TRACE (at);
        // A stage of its own, since the one in the fixture is prepared for 48 kHz only.
        RenderStage local;
        ASSERT_TRUE (local.getHrtfEngine().prepare (at, orvane::HrtfProfile::sadieKu100, orvane::test::asEveryFactorySet (profile)));
        const RenderStage::BlockSettings binaural { .outputMode = OutputMode::binaural },
            stereo { .outputMode = OutputMode::stereo };
        local.prepare (at, local.getHrtfEngine().getLatencySamples(), binaural);

        // Blocks of several sizes in binaural mode, then two in stereo; the source circles
        // behind and above, where the back low-pass is heard.
        const int blocks[] = { 512, 100, 1, 300, 2048, 7, 512, 512 };
        // The six binaural blocks add up to 2968 samples and the two stereo ones to 1024, 3992 in
        // all. The switch therefore falls exactly on a block boundary, at 2968.
        const size_t total = 3992, stereoFrom = total - 1024;
        std::vector<float> inL (total), inR (total);
        std::vector<MotionPoint> positions (total);
        orvane::test::TestNoise noise (5);

        for (size_t i = 0; i < total; ++i)
        {
            inL[i] = 0.5f * noise.next();
            inR[i] = 0.5f * inL[i] + 0.25f * std::sin (0.01f * (float) i);
            const float a = 0.002f * (float) i;
            // y stays between 0.1 and 0.9, which is behind the listener, as the front is at
            // negative y. The angle reaches about 8 radians, a little over one full circle.
            positions[i] = { 0.8f * std::sin (a), 0.5f + 0.4f * std::cos (a), 0.3f * std::sin (3.0f * a), 0.0 };
        }

        // The stage overwrites its buffers, so it works on copies; the untouched input is needed
        // again for the reference.
        std::vector<float> outL = inL, outR = inR;
        size_t start = 0;

        for (const int n : blocks)
        {
            local.beginBlock (start >= stereoFrom ? stereo : binaural);
            local.process (positions.data() + start, outL.data() + start, outR.data() + start, false, n);
            start += (size_t) n;
        }

        ASSERT_EQ (start, total);

        orvane::StereoSpatialiser allAlong;
        allAlong.prepare (at);
        std::vector<float> wetL (total), wetR (total), level (total);
        // The reference runs over the whole signal in one call, so its filters have the full
        // history when the compared part begins.
        allAlong.process (positions.data(), inL.data(), inR.data(), wetL.data(), wetR.data(), level.data(), (int) total);

        float worst = 0.0f;
        for (size_t i = stereoFrom; i < total; ++i)
        {
            // The expected sample is level * wet, written as the dry signal plus the difference.
            // The comparison starts on the very first stereo sample, where a filter that missed
            // part of the input would show.
            worst = std::max (worst, std::abs (outL[i] - (inL[i] + (level[i] * wetL[i] - inL[i]))));
            worst = std::max (worst, std::abs (outR[i] - (inR[i] + (level[i] * wetR[i] - inR[i]))));
        }

        EXPECT_LE (worst, 1.0e-6f);
    }
}

// The head turns the binaural scene the other way: a source ahead of a head turned left
// is heard where a source on the right is heard by a head facing front. Loudspeakers do
// not turn with the head, so stereo ignores it. (The cases keep the room's level alike:
// the level stays the room's, and drops behind and above.)
TEST (RenderStageHead, TurnsTheBinauralSceneAgainstTheHeadAndLeavesStereoAlone)
{
    const orvane::test::SyntheticHrtfProfile noise { orvane::test::decayingNoise (11) };
    const MotionPoint ahead { 0.0f, -1.0f, 0.0f, 0.0 }, left { -1.0f, 0.0f, 0.0f, 0.0 }, right { 1.0f, 0.0f, 0.0f, 0.0 };

    struct Case
    {
        const char* what;
        orvane::HeadPose head;
        // Where the source is in the room, and where a head facing front would have to hear it for
        // the same result.
        MotionPoint inRoom, heardAs;
    };

    // Yaw is in degrees and positive to the left. With the head 45 degrees to the left, a source
    // ahead at (0, -1) appears 45 degrees to the right, at (sin 45, -cos 45) = (0.7071, -0.7071).
    const Case cases[] = {
        { "turned left: ahead is on the right", orvane::HeadPose::fromYawPitchRoll (90, 0, 0), ahead, right },
        { "turned right: ahead is on the left", orvane::HeadPose::fromYawPitchRoll (-90, 0, 0), ahead, left },
        { "turned left: the left is ahead", orvane::HeadPose::fromYawPitchRoll (90, 0, 0), left, ahead },
        { "turned half left: ahead is half right", orvane::HeadPose::fromYawPitchRoll (45, 0, 0), ahead,
          { 0.70710678f, -0.70710678f, 0.0f, 0.0 } },
    };

    // Each call builds a new stage and restarts the noise from the same seed, so two renders
    // differ only through their arguments.
    const auto render = [&] (OutputMode mode, std::optional<orvane::HeadPose> head, MotionPoint at) {
        RenderStage stage;
        // ASSERT_TRUE cannot be used here: it returns without a value, and this lambda returns the
        // rendered signal.
        EXPECT_TRUE (stage.getHrtfEngine().prepare (rate, orvane::HrtfProfile::sadieKu100, orvane::test::asEveryFactorySet (noise)));
        const RenderStage::BlockSettings settings { .outputMode = mode, .head = head };
        stage.prepare (rate, stage.getHrtfEngine().getLatencySamples(), settings);

        Rendered out { std::vector<float> (4096), std::vector<float> (4096) };
        orvane::test::TestNoise input (3);
        for (size_t i = 0; i < out.left.size(); ++i)
        {
            out.left[i] = 0.5f * input.next();
            out.right[i] = 0.3f * out.left[i];
        }

        // The same 512 positions serve every block, as the source stands still; the length of 4096
        // is 8 whole blocks.
        const std::vector<MotionPoint> positions (512, at);
        for (size_t start = 0; start < out.left.size(); start += 512)
        {
            stage.beginBlock (settings);
            stage.process (positions.data(), out.left.data() + start, out.right.data() + start, false, 512);
        }
        return out;
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto turned = render (OutputMode::binaural, c.head, c.inRoom),
                   reference = render (OutputMode::binaural, std::nullopt, c.heardAs);
        double difference = 0.0, energy = 0.0;
        for (size_t i = 0; i < turned.left.size(); ++i)
        {
            difference += std::pow (turned.left[i] - reference.left[i], 2) + std::pow (turned.right[i] - reference.right[i], 2);
            energy += std::pow (reference.left[i], 2) + std::pow (reference.right[i], 2);
        }
        // Rules out a nearly silent reference, against which the ratio below would say little.
        EXPECT_GT (energy, 1.0);
        EXPECT_LT (difference / energy, 1.0e-8);

        // Both stereo renders take the position in the room, not the one heard, and must match
        // sample for sample.
        const auto stereoTurned = render (OutputMode::stereo, c.head, c.inRoom),
                   stereo = render (OutputMode::stereo, std::nullopt, c.inRoom);
        EXPECT_EQ (stereoTurned.left, stereo.left);
        EXPECT_EQ (stereoTurned.right, stereo.right);
    }
}
