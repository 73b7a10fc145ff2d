#include "ReferenceBinauralRenderer.h"
#include "SyntheticHrtfProfile.h"
#include "hrtf/Direction.h"
#include "hrtf/HrtfEngine.h"
#include "support/TestNoise.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <cmath>
#include <vector>

using namespace orvane;

namespace
{
constexpr double pi = 3.14159265358979323846;
constexpr double seconds = 10.0;
constexpr int chunk = 64; // as the render stage renders

// Restricts Highway's dispatch to one instruction set while it lives.
struct OnlyTarget
{
    explicit OnlyTarget (std::int64_t target) { select (target); }
    ~OnlyTarget() { select (0); }

    static void select (std::int64_t target)
    {
        hwy::SetSupportedTargetsForTest (target);
        hwy::GetChosenTarget().Update (hwy::SupportedTargets());
    }
};

// Ten seconds of noise travelling on a vertical circle through the front, over the head,
// behind and under it, while swaying left and right: azimuth crosses 0 and +-180 and the
// source passes both poles. Set 0 is replaced by set 2 after 3 s; a reset at 6 s jumps back.
struct Scenario
{
    using Path = Direction (*) (double t);

    static Direction swayingVerticalCircle (double t)
    {
        const double turn = 2.0 * pi * 0.5 * t;
        return directionFromPosition ((float) (0.25 * std::sin (2.0 * pi * 0.37 * t)), (float) -std::cos (turn),
                                      (float) std::sin (turn));
    }

    explicit Scenario (double rate, Path path = swayingVerticalCircle, double duration = seconds)
        : length ((size_t) (duration * rate))
    {
        orvane::test::TestNoise noise (17);

        for (size_t i = 0; i < length; ++i)
        {
            const double t = (double) i / rate;
            const auto d = path (t);
            azimuths.push_back (d.azimuth);
            elevations.push_back (d.elevation);
            mono.push_back (noise.next());
        }

        setChangeAt = (size_t) (0.3 * duration * rate);
        resetAt = (size_t) (0.6 * duration * rate);
    }

    template <typename Engine>
    std::vector<float> render (Engine& engine) const
    {
        std::vector<float> out (2 * length);

        for (size_t start = 0; start < length; start += chunk)
        {
            if (start == resetAt)
                engine.reset (HrtfProfile::sadieKu100, azimuths[start], elevations[start]);

            const int selected = start >= setChangeAt && start < resetAt ? 2 : 0;
            const int n = (int) std::min ((size_t) chunk, length - start);
            engine.renderBlock (selected, &azimuths[start], &elevations[start], &mono[start], &out[start],
                                &out[length + start], n);
        }

        return out;
    }

    size_t length, setChangeAt = 0, resetAt = 0;
    std::vector<float> azimuths, elevations, mono;
};

class FastRenderer : public testing::TestWithParam<double>
{
};

// Renders the scenario with the reference model and with every SIMD target this machine
// runs: within 1e-5 of the peak, and the filters end exactly where the reference's do.
void expectTheReferenceOnEverySimdTarget (double rate, const Scenario& scenario)
{
    const test::SyntheticHrtfProfile first (test::decayingNoise (1));
    const test::SyntheticHrtfProfile second (test::decayingNoise (2));
    auto embedded = test::asEveryFactorySet (first);
    embedded[2] = second.view();

    HrtfSetStore sets;
    ASSERT_TRUE (sets.prepare (rate, embedded, HrtfProfile::sadieKu100));
    test::ReferenceBinauralRenderer reference (sets);
    reference.prepare (rate, HrtfProfile::sadieKu100);
    const auto expected = scenario.render (reference);

    float peak = 0.0f;
    for (float v : expected)
        peak = std::max (peak, std::abs (v));
    ASSERT_GT (peak, 0.1f);

    for (const auto target : hwy::SupportedAndGeneratedTargets())
    {
        SCOPED_TRACE (hwy::TargetName (target));
        const OnlyTarget only (target);
        HrtfEngine engine;
        ASSERT_TRUE (engine.prepare (rate, HrtfProfile::sadieKu100, embedded));
        EXPECT_STREQ (engine.getSimdTargetName(), hwy::TargetName (target));

        for (const auto set : { HrtfProfile::sadieKu100, HrtfProfile::fabian })
            ASSERT_EQ (engine.getEmbeddedProfile (set).data, sets.getEmbeddedProfile (set).data)
                << "prepared sets differ";

        const auto out = scenario.render (engine);
        float worst = 0.0f;
        size_t worstAt = 0;

        for (size_t i = 0; i < out.size(); ++i)
            if (const float e = std::abs (out[i] - expected[i]); e > worst)
            {
                worst = e;
                worstAt = i;
            }

        EXPECT_LE (worst, 1.0e-5f * peak) << "at sample " << worstAt % scenario.length;

        // Only the order of the convolution's additions differs: the filters are the same.
        EXPECT_EQ (engine.getCurrentLeft(), reference.getCurrentLeft());
        EXPECT_EQ (engine.getCurrentRight(), reference.getCurrentRight());
    }
}

TEST_P (FastRenderer, MatchesTheReferenceOnEverySimdTarget)
{
    const double rate = GetParam();
    expectTheReferenceOnEverySimdTarget (rate, Scenario (rate));
}

// Directions on a row of the grid (elevations 0 and 20) or on a column (azimuths 0 and 90)
// take a shorter interpolation: they must still give exactly the reference's filters.
TEST (FastRendererOnTheGrid, MatchesTheReferenceOnRowsAndColumns)
{
    const Scenario::Path paths[] = {
        [] (double t) { return Direction { (float) (137.0 * t), 0.0f }; },
        [] (double t) { return Direction { (float) (-211.0 * t), 20.0f }; },
        [] (double t) { return Direction { 0.0f, (float) (80.0 * std::sin (2.0 * pi * 0.7 * t)) }; },
        [] (double t) { return Direction { 90.0f, (float) (-90.0 + 180.0 * std::fmod (0.4 * t, 1.0)) }; },
    };

    for (const auto path : paths)
        expectTheReferenceOnEverySimdTarget (48000.0, Scenario (48000.0, path, 2.0));
}

INSTANTIATE_TEST_SUITE_P (HostRates, FastRenderer, testing::Values (44100.0, 48000.0, 96000.0, 192000.0),
                          [] (const testing::TestParamInfo<double>& instance) {
                              return std::to_string ((int) instance.param) + "Hz";
                          });
} // namespace
