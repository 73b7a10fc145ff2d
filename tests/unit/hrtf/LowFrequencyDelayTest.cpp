#include "hrtf/LowFrequencyDelay.h"

#include "HannClick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Two ears hearing the same low click at known times: the right ear's delay, to the
// nearest sample, whatever the levels, and whatever louder high frequencies arrive at
// other times (as a head's shadow and pinnae give them).

namespace
{
using orvane::test::hannClick;
using orvane::test::sampledClick;

constexpr int taps = 256;

struct Pair
{
    double rate;
    double rightLaterBy; // the low click's, in samples
    double rightLevel;
    double burstRightLaterBy; // a high-frequency burst's, or NAN for none
    int expected;
};

const Pair pairs[] = {
    { 48000.0, 0.0, 1.0, NAN, 0 },     { 48000.0, 12.0, 1.0, NAN, 12 },  { 48000.0, -12.0, 1.0, NAN, -12 },
    { 48000.0, 7.3, 0.3, NAN, 7 },     { 48000.0, -7.7, 2.0, NAN, -8 },  { 48000.0, 60.0, 1.0, NAN, 60 },
    { 96000.0, 25.0, 0.5, NAN, 25 },   { 96000.0, -40.4, 1.0, NAN, -40 }, { 44100.0, 3.6, 1.0, NAN, 4 },
    { 48000.0, 10.0, 1.0, -30.0, 10 }, { 96000.0, -20.0, 1.0, 35.0, -20 },
};

// Three times the click's level at 0.3 of the sampling rate (14.4 kHz at 48 kHz), 32 samples long.
void addBurst (std::vector<float>& x, double centre)
{
    for (int n = 0; n < taps; ++n)
        x[(size_t) n] += (float) (3.0 * hannClick (n - centre, 32.0) * std::cos (2.0 * M_PI * 0.3 * (n - centre)));
}

TEST (LowFrequencyDelay, TellsHowMuchLaterTheRightEarHearsALowClick)
{
    for (const auto& p : pairs)
    {
        SCOPED_TRACE ("rate " + std::to_string (p.rate) + ", right later by " + std::to_string (p.rightLaterBy));
        // 1 ms wide: below 2 kHz.
        const double width = p.rate / 1000.0;
        auto left = sampledClick (taps, 100.0, width);
        auto right = sampledClick (taps, 100.0 + p.rightLaterBy, width, p.rightLevel);

        if (! std::isnan (p.burstRightLaterBy))
        {
            addBurst (left, 100.0);
            addBurst (right, 100.0 + p.burstRightLaterBy);
        }

        orvane::LowFrequencyDelay delay (taps, p.rate);
        EXPECT_EQ (delay.interauralDelay (left.data(), right.data()), p.expected);
    }
}
} // namespace
