/*
 * Samples known functions as source taps, resamples them and compares each output tap with the
 * function's value at the position it was read from. The first test runs each shape through each
 * pair of rates, and the second checks that equal rates copy the taps. Both ask for more taps than
 * the source can fill and prefill the output with -99, so a tap left unwritten would show.
 */
#include "hrtf/CatmullRomResampler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

// The Catmull-Rom cubic passes through every quadratic: away from the ends, where it
// repeats the end taps, a straight line and a parabola come out exactly, read at
// j sourceRate / hostRate and scaled by sourceRate / hostRate.

namespace
{
constexpr int sourceTaps = 64;

struct Ratio
{
    double sourceRate, hostRate;
};

const Ratio ratios[] = {
    { 48000, 48000 }, { 48000, 96000 }, { 96000, 48000 }, { 44100, 48000 },
    { 48000, 44100 }, { 48000, 192000 }, { 8000, 384000 }, { 384000, 8000 },
};

struct Shape
{
    const char* what;
    std::function<double (double)> at;
    bool exactAtTheEnds; // the repeated end taps change nothing
};

const Shape shapes[] = {
    { "constant", [] (double) { return 0.7; }, true },
    { "line", [] (double t) { return 0.01 * t - 0.3; }, false },
    { "parabola", [] (double t) { return 0.001 * t * t - 0.05 * t + 0.2; }, false },
};

TEST (CatmullRomResampler, ReproducesLinesAndParabolasAtKnownRatios)
{
    for (const auto& r : ratios)
        for (const auto& s : shapes)
        {
            SCOPED_TRACE (std::to_string ((int) r.sourceRate) + " to " + std::to_string ((int) r.hostRate) + ", " + s.what);
            const double step = r.sourceRate / r.hostRate;
            // From 48 to 96 kHz the step is 0.5, giving 128 + 8 = 136 taps; position 63 is reached
            // at tap 126, and from there on zeros are expected.
            const int outputTaps = (int) std::ceil (sourceTaps / step) + 8;

            std::vector<float> source (sourceTaps), out ((size_t) outputTaps, -99.0f);
            for (int i = 0; i < sourceTaps; ++i)
                source[(size_t) i] = (float) s.at (i);

            orvane::CatmullRomResampler (sourceTaps, outputTaps, r.sourceRate, r.hostRate).resample (source.data(), out.data());

            for (int j = 0; j < outputTaps; ++j)
            {
                const double position = j * step;
                const bool pastTheEnd = position >= sourceTaps - 1;
                // The cubic reads one tap before the position and two after its whole part, so
                // only positions from 1 to just under 62 avoid the repeated end taps.
                const bool inside = position >= 1.0 && position < sourceTaps - 2;

                if (pastTheEnd)
                {
                    EXPECT_EQ (out[(size_t) j], 0.0f) << "tap " << j << " past the last source tap";
                }
                else if (inside || s.exactAtTheEnds)
                {
                    // The output is scaled by step, up to 48 here, so the tolerance grows with it.
                    EXPECT_NEAR (out[(size_t) j], step * s.at (position), 2.0e-6 * std::max (1.0, step)) << "tap " << j;
                }
            }
        }
}

TEST (CatmullRomResampler, AtTheSameRateCopiesEveryTapButTheLast)
{
    std::vector<float> source (sourceTaps), out (sourceTaps + 2, -99.0f);
    for (int i = 0; i < sourceTaps; ++i)
        source[(size_t) i] = std::sin (0.7f * (float) i) * (float) (i % 5);

    orvane::CatmullRomResampler (sourceTaps, sourceTaps + 2, 48000.0, 48000.0).resample (source.data(), out.data());

    for (int i = 0; i < sourceTaps - 1; ++i)
        EXPECT_EQ (out[(size_t) i], source[(size_t) i]) << "tap " << i;

    // The last source tap sits exactly where the output is cut to zero, so it is not copied.
    for (int i = sourceTaps - 1; i < sourceTaps + 2; ++i)
        EXPECT_EQ (out[(size_t) i], 0.0f) << "tap " << i;
}
} // namespace
