#include "render/LinearRamp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

// A ramp from a to b over n samples gives a + (b - a) k / n at its k-th sample, ends on b
// exactly at the n-th, moves one way only, then stays. The step is added up in floats: over
// n samples the sum may pass b by n rounding errors, and the last sample steps back to b.

namespace
{
struct Ramp
{
    float from, to;
    int samples;
};

const Ramp ramps[] = {
    { 0.0f, 1.0f, 1 }, { 0.0f, 1.0f, 4 }, { 1.0f, 0.0f, 480 }, { -0.5f, 2.0f, 1000 },
    { 0.1f, 0.3f, 7680 }, { 1.0f, 0.999f, 64 },
};

TEST (LinearRamp, ReachesItsTargetInExactlyItsLength)
{
    for (const auto& r : ramps)
    {
        SCOPED_TRACE (std::to_string (r.from) + " to " + std::to_string (r.to) + " in " + std::to_string (r.samples));
        orvane::LinearRamp ramp;
        ramp.jumpTo (r.from);
        ramp.setTarget (r.to, r.samples);
        EXPECT_EQ (ramp.getTarget(), r.to);

        const float direction = r.to > r.from ? 1.0f : -1.0f;
        const float roundingOfTheSum = (float) r.samples * std::numeric_limits<float>::epsilon() * std::abs (r.to);
        float previous = r.from;

        for (int k = 1; k <= r.samples; ++k)
        {
            EXPECT_FALSE (ramp.isSteady()) << "sample " << k;
            const float v = ramp.next();
            const double expected = r.from + ((double) r.to - r.from) * k / r.samples;
            ASSERT_NEAR (v, expected, 1.0e-6 * r.samples) << "sample " << k;
            ASSERT_GE (direction * (v - previous), k < r.samples ? 0.0f : -roundingOfTheSum) << "sample " << k;
            previous = v;
        }

        EXPECT_EQ (previous, r.to);
        EXPECT_TRUE (ramp.isSteady());
        EXPECT_EQ (ramp.next(), r.to);
    }
}

TEST (LinearRamp, NoLengthOrTheSameTargetChangesNothingButTheValue)
{
    for (const int samples : { 0, -5 })
    {
        orvane::LinearRamp ramp;
        ramp.jumpTo (0.25f);
        ramp.setTarget (0.75f, samples);
        EXPECT_TRUE (ramp.isSteady()) << samples;
        EXPECT_EQ (ramp.next(), 0.75f) << samples;
    }

    // Asked again for its own target half way, a ramp carries on as it was.
    orvane::LinearRamp ramp;
    ramp.setTarget (1.0f, 10);
    for (int k = 0; k < 5; ++k)
        ramp.next();
    ramp.setTarget (1.0f, 1000);
    for (int k = 6; k < 10; ++k)
        ramp.next();
    EXPECT_EQ (ramp.next(), 1.0f);
    EXPECT_TRUE (ramp.isSteady());
}

// A new target half way restarts from where the ramp is, over the new length.
TEST (LinearRamp, ANewTargetStartsFromWhereTheRampIs)
{
    orvane::LinearRamp ramp;
    ramp.setTarget (1.0f, 4);
    ramp.next();
    const float halfWay = ramp.next();
    EXPECT_NEAR (halfWay, 0.5f, 1.0e-7f);

    ramp.setTarget (-0.5f, 2);
    EXPECT_NEAR (ramp.next(), 0.0f, 1.0e-7f);
    EXPECT_EQ (ramp.next(), -0.5f);
    EXPECT_TRUE (ramp.isSteady());
}
} // namespace
