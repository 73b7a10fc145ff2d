#include "hrtf/BinauralKernels.h"
#include "hrtf/ExactLerp.h"
#include "support/TestNoise.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using namespace orvane;

namespace
{
// Values where the vector interpolation's sign tests could part from exactLerp's
// comparisons: both zeros, the smallest and largest magnitudes, neighbours, both signs.
std::vector<float> edgeValues()
{
    const float tiny = std::numeric_limits<float>::denorm_min(), least = std::numeric_limits<float>::min();
    std::vector<float> values { 0.0f, -0.0f, tiny, least, 1.0e-30f, 0.25f, 1.0f, 1.0000001f, 3.0e5f };

    for (size_t i = 0, n = values.size(); i < n; ++i)
        values.push_back (-values[i]);

    return values;
}

// Every pair of edge values (as p and q), then random ones, at fractions from 0 to just
// under 1: interpolate gives exactLerp bit for bit on every SIMD target this machine runs,
// and the steps are (target - current) / divisor, also for a power of two.
TEST (BinauralKernels, InterpolateIsExactLerpOnEveryTarget)
{
    const auto values = edgeValues();
    std::vector<float> p, q, zeros;

    for (float a : values)
        for (float b : values)
        {
            p.push_back (a);
            q.push_back (b);
        }

    orvane::test::TestNoise noise (3);

    for (int i = 0; i < 3001; ++i)
    {
        p.push_back (noise.next());
        q.push_back (i % 5 == 0 ? p.back() : noise.next());
    }

    zeros.assign (p.size(), 0.0f);
    const int taps = (int) p.size();
    const float fractions[] = { 0.0f, 1.0e-7f, 0.3f, 0.5f, 0.7071f, std::nextafter (1.0f, 0.0f) };

    for (const auto target : hwy::SupportedAndGeneratedTargets())
    {
        SCOPED_TRACE (hwy::TargetName (target));
        hwy::SetSupportedTargetsForTest (target);
        const auto kernels = BinauralKernels::forThisProcessor();
        int mismatches = 0;

        for (const float t : fractions)
            for (const float divisor : { 32.0f, 29.0f })
            {
                std::vector<float> lerped (p.size()), steps (p.size());
                kernels.interpolate (p.data(), q.data(), zeros.data(), zeros.data(), t, 0.0f, taps, lerped.data(),
                                     q.data(), divisor, steps.data());

                for (size_t k = 0; k < p.size(); ++k)
                {
                    const float expected = exactLerp (p[k], q[k], t);
                    mismatches += lerped[k] != expected || std::signbit (lerped[k]) != std::signbit (expected);
                    mismatches += steps[k] != (expected - q[k]) / divisor;
                }
            }

        EXPECT_EQ (mismatches, 0);
    }

    hwy::SetSupportedTargetsForTest (0);
}
} // namespace
