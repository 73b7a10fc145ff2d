/*
 * Checks that exactLerp gives its end values bit for bit, stays between them, never turns back on
 * the way, and continues the straight line outside 0 to 1. Failures are counted and checked once
 * at the end, since over a million steps are tried.
 */
#include "hrtf/ExactLerp.h"
#include "support/TestNoise.h"

#include <gtest/gtest.h>

#include <cstdint>

using orvane::exactLerp;

namespace
{

TEST (HrtfExactLerp, HitsBothEndsExactlyAndNeverLeavesTheInterval)
{
    orvane::test::TestNoise noise (12345);
    int endMisses = 0, outside = 0, nonMonotonic = 0, sameValueChanged = 0;

    for (int i = 0; i < 20000; ++i)
    {
        const float p = noise.between (-2.0f, 2.0f);
        // Every third pair has ends of opposite sign, so that the interval crosses zero.
        const float q = i % 3 == 0 ? -p * 0.37f : noise.between (-2.0f, 2.0f);

        endMisses += exactLerp (p, q, 0.0f) != p;
        endMisses += exactLerp (p, q, 1.0f) != q;
        sameValueChanged += exactLerp (p, p, noise.between (0.0f, 1.0f)) != p;

        float previous = p;

        for (int k = 1; k <= 64; ++k)
        {
            const float v = exactLerp (p, q, (float) k / 64.0f);
            outside += v < std::min (p, q) || v > std::max (p, q);
            // Equal neighbours are allowed; only a step away from q counts.
            nonMonotonic += q >= p ? v < previous : v > previous;
            previous = v;
        }
    }

    EXPECT_EQ (endMisses, 0);
    EXPECT_EQ (outside, 0);
    EXPECT_EQ (nonMonotonic, 0);
    EXPECT_EQ (sameValueChanged, 0);
}

TEST (HrtfExactLerp, IsTheStraightLineInBetween)
{
    EXPECT_FLOAT_EQ (exactLerp (0.25f, 0.75f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ (exactLerp (-1.0f, 3.0f, 0.25f), 0.0f);
    // Past the end: 2 + 1.5 * (4 - 2) = 5.
    EXPECT_FLOAT_EQ (exactLerp (2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ (exactLerp (-2.0f, -4.0f, -0.5f), -1.0f);
}
} // namespace
