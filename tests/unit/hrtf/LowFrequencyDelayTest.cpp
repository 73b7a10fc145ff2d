#include "hrtf/LowFrequencyDelay.h"

#include "HannClick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Two ears hearing the same low click at known times: the right ear's delay, to the
// nearest sample, whatever the levels.

namespace
{
using orvane::test::sampledClick;

constexpr int taps = 256;

struct Pair
{
    double rate;
    double rightLaterBy; // in samples
    double rightLevel;
    int expected;
};

const Pair pairs[] = {
    { 48000.0, 0.0, 1.0, 0 },     { 48000.0, 12.0, 1.0, 12 },  { 48000.0, -12.0, 1.0, -12 },
    { 48000.0, 7.3, 0.3, 7 },     { 48000.0, -7.7, 2.0, -8 },  { 48000.0, 60.0, 1.0, 60 },
    { 96000.0, 25.0, 0.5, 25 },   { 96000.0, -40.4, 1.0, -40 }, { 44100.0, 3.6, 1.0, 4 },
};

TEST (LowFrequencyDelay, TellsHowMuchLaterTheRightEarHearsALowClick)
{
    for (const auto& p : pairs)
    {
        SCOPED_TRACE ("rate " + std::to_string (p.rate) + ", right later by " + std::to_string (p.rightLaterBy));
        // 1 ms wide: below 2 kHz.
        const double width = p.rate / 1000.0;
        const auto left = sampledClick (taps, 100.0, width);
        const auto right = sampledClick (taps, 100.0 + p.rightLaterBy, width, p.rightLevel);

        orvane::LowFrequencyDelay delay (taps, p.rate);
        EXPECT_EQ (delay.interauralDelay (left.data(), right.data()), p.expected);
    }
}
} // namespace
