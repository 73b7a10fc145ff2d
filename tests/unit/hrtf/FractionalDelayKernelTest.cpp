#include "hrtf/FractionalDelayKernel.h"

#include "HannClick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

// A band-limited click delayed by known fractions: it comes out where the delayed click
// is, its centre of mass moved by the fraction, its energy kept.

namespace
{
namespace kernel = orvane::FractionalDelayKernel;
using orvane::test::hannClick;
using orvane::test::sampledClick;

constexpr int length = 64;
constexpr double centre = 30.0, width = 16.0;

struct Delay
{
    const char* what;
    double fraction;
    int tableRow; // -1: the coefficients worked out for the fraction
};

const Delay delays[] = {
    { "none", 0.0, -1 },        { "an eighth", 0.125, -1 },     { "a quarter", 0.25, -1 },
    { "a half", 0.5, -1 },      { "three quarters", 0.75, -1 }, { "almost one", 0.999, -1 },
    { "row 256: a quarter", 0.25, 256 }, { "row 512: a half", 0.5, 512 }, { "row 1023", 1023.0 / 1024.0, 1023 },
};

std::vector<float> delayed (const std::vector<float>& x, const float* c)
{
    std::vector<float> y (x.size(), 0.0f);

    for (int n = 0; n < (int) x.size(); ++n)
        for (int j = 0; j < kernel::taps; ++j)
            if (const int i = n - j + kernel::lead; i >= 0 && i < (int) x.size())
                y[(size_t) n] += c[j] * x[(size_t) i];

    return y;
}

TEST (FractionalDelayKernel, DelaysABandLimitedClickByTheFraction)
{
    const auto x = sampledClick (length, centre, width);

    for (const auto& d : delays)
    {
        SCOPED_TRACE (d.what);
        float own[kernel::taps];
        kernel::coefficients (d.fraction, own);
        const float* c = d.tableRow < 0 ? own : kernel::table() + d.tableRow * kernel::taps;
        const auto y = delayed (x, c);

        double sum = 0.0, moment = 0.0, energyIn = 0.0, energyOut = 0.0, worst = 0.0;

        for (int n = 0; n < length; ++n)
        {
            worst = std::max (worst, std::abs (y[(size_t) n] - hannClick (n - centre - d.fraction, width)));
            sum += y[(size_t) n];
            moment += n * (double) y[(size_t) n];
            energyIn += (double) x[(size_t) n] * x[(size_t) n];
            energyOut += (double) y[(size_t) n] * y[(size_t) n];
        }

        EXPECT_LT (worst, 0.015) << "the delayed click's samples, within 1.5 % of its peak";
        EXPECT_NEAR (moment / sum, centre + d.fraction, 0.02) << "its centre of mass";
        EXPECT_NEAR (10.0 * std::log10 (energyOut / energyIn), 0.0, 0.1) << "its energy, in dB";
    }
}

// Within a quarter of a dB of flat up to two thirds of the Nyquist frequency at every
// fraction (0.21 dB at most, half way between samples), the delay there the fraction's.
TEST (FractionalDelayKernel, IsFlatUpToTwoThirdsOfNyquist)
{
    for (int step = 0; step < 20; ++step)
    {
        const double fraction = step / 20.0;
        float c[kernel::taps];
        kernel::coefficients (fraction, c);

        for (double turns = 0.0; turns <= 1.0 / 3.0 + 1.0e-9; turns += 1.0 / 96.0)
        {
            std::complex<double> response;
            for (int j = 0; j < kernel::taps; ++j)
                response += (double) c[j] * std::polar (1.0, -2.0 * M_PI * turns * (j - kernel::lead));

            EXPECT_NEAR (20.0 * std::log10 (std::abs (response)), 0.0, 0.25) << "fraction " << fraction << " at " << turns;

            if (turns > 0.0)
            {
                EXPECT_NEAR (-std::arg (response) / (2.0 * M_PI * turns), fraction, 0.02)
                    << "fraction " << fraction << " at " << turns;
            }
        }
    }
}

// Between samples, the click's own value; on them, the sample; outside, nothing.
TEST (FractionalDelayKernel, ReadsTheClickBetweenItsSamples)
{
    const auto x = sampledClick (length, centre, width);

    for (const double position : { 24.5, 29.25, 30.0, 31.9, 36.125 })
        EXPECT_NEAR (kernel::valueAt (x.data(), length, position), hannClick (position - centre, width), 0.015)
            << "at " << position;

    EXPECT_EQ (kernel::valueAt (x.data(), length, 27.0), x[27]);
    EXPECT_EQ (kernel::valueAt (x.data(), length, -1.0), 0.0f);
    EXPECT_EQ (kernel::valueAt (x.data(), length, (double) length), 0.0f);
}
} // namespace
