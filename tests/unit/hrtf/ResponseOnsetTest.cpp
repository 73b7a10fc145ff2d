#include "hrtf/ResponseOnset.h"

#include "HannClick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

// Clicks whose -20 dB crossing is known: a raised cosine of width w centred at c, peaking at
// p on the samples, reaches 0.1 p at c - w / (2 pi) acos (0.2 p - 1).

namespace
{
using orvane::test::hannClick;
using orvane::test::sampledClick;

constexpr int taps = 256;

struct Click
{
    const char* what;
    double centre, width, amplitude;
    double earlierLevel; // an earlier click of this share of the peak, 0 for none
};

const Click clicks[] = {
    { "on a sample", 60.0, 16.0, 1.0, 0.0 },
    { "a quarter past", 60.25, 16.0, 1.0, 0.0 },
    { "half way", 60.5, 16.0, 1.0, 0.0 },
    { "three quarters past, wider", 60.75, 24.0, 1.0, 0.0 },
    { "late and quiet", 180.3, 16.0, 0.01, 0.0 },
    { "upside down", 90.6, 24.0, -0.7, 0.0 },
    { "after a stray click just below -20 dB", 120.4, 16.0, 1.0, 0.09 },
};

double sampledPeak (const Click& c)
{
    double peak = 0.0;
    for (int n = 0; n < taps; ++n)
        peak = std::max (peak, hannClick (n - c.centre, c.width));
    return peak;
}

double expectedOnset (const Click& c)
{
    return c.centre - c.width / (2.0 * M_PI) * std::acos (0.2 * sampledPeak (c) - 1.0);
}

TEST (ResponseOnset, FindsTheMinus20DbCrossingOfKnownClicks)
{
    for (const auto& c : clicks)
    {
        SCOPED_TRACE (c.what);
        auto response = sampledClick (taps, c.centre, c.width, c.amplitude);

        if (c.earlierLevel > 0.0)
            for (int n = 0; n < 12; ++n)
                response[(size_t) (20 + n)] += (float) (c.earlierLevel * c.amplitude * sampledPeak (c)
                                                        * hannClick (n - 6, 12.0));

        // Found to 1/16 of a sample, then interpolated.
        EXPECT_NEAR (orvane::onsetOf (response.data(), taps), expectedOnset (c), 1.0 / 16);
    }
}

TEST (ResponseOnset, ALoudFirstTapArrivesAtZeroAndSilenceAtZero)
{
    const auto early = sampledClick (taps, 2.0, 16.0);
    EXPECT_EQ (orvane::onsetOf (early.data(), taps), 0.0f);

    const std::vector<float> silence (taps, 0.0f);
    EXPECT_EQ (orvane::onsetOf (silence.data(), taps), 0.0f);
}
} // namespace
