/*
 * Checks what ConversionOptions::headScale does to a converted set. A synthetic pulse gives values
 * that can be worked out exactly for each tap; the KEMAR head, converted at 1.0 and again at other
 * scales, shows that interaural lags follow the scale.
 */
#include "hrtf/SofaImport.h"

#include "SofaTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
using namespace orvane;
using namespace orvane::test;

// A failed conversion is recorded and gives an empty block, so callers must stop on isEmpty before
// reading any taps.
juce::MemoryBlock convertScaled (const juce::File& file, double headScale)
{
    ConversionOptions options;
    options.headScale = headScale;
    auto result = convertSofaFile (file, options);
    EXPECT_NE (result.profile, nullptr) << result.reason;
    return result.profile != nullptr ? result.profile->runtimeData : juce::MemoryBlock();
}

// A pulse stretched by a and read back by linear interpolation has its neighbours at
// 1 - 1/a of the peak (none when a < 1), still centred on sample 96 everywhere.
TEST (SofaHeadScaleTest, StretchesAPulseAroundSample96)
{
    const auto file = hrtfSource ("Pulse.sofa");
    ORVANE_SKIP_UNLESS_PRESENT (file);

    for (double scale : { 0.92, 1.08, 2.0 })
    {
        SCOPED_TRACE ("head scale " + std::to_string (scale));
        const auto profile = convertScaled (file, scale);
        ASSERT_FALSE (profile.isEmpty());

        // Scale 2 gives neighbours of 0.5 and a peak of 1 / sqrt (1.5) = 0.816; at 0.92 the
        // difference is negative, so side is 0 and the peak 1.
        const double side = std::max (0.0, 1.0 - 1.0 / scale);
        const double peak = 1.0 / std::sqrt (1.0 + 2.0 * side * side); // unit frontal energy

        for (size_t d = 0; d < 684; ++d)
            for (int ear = 0; ear < 2; ++ear)
            {
                auto taps = response (profile, d, ear);
                EXPECT_NEAR (taps[95], side * peak, 1.0e-5);
                EXPECT_NEAR (taps[96], peak, 1.0e-5);
                EXPECT_NEAR (taps[97], side * peak, 1.0e-5);
                // Clears the three taps already checked, so that the rest can be required to be
                // exactly zero.
                taps[95] = taps[96] = taps[97] = 0.0f;
                EXPECT_TRUE (std::all_of (taps.begin(), taps.end(), [] (float v) { return v == 0.0f; }));
            }
    }
}

// Interaural delays grow with the head; the frontal arrival and energy stay put.
TEST (SofaHeadScaleTest, ScalesInterauralDelaysOfARealHead)
{
    ORVANE_SKIP_UNLESS_PRESENT (debianKemarFile());
    // The baseline takes the same conversion path, leaving the scale as the only difference.
    const auto measured = convertScaled (debianKemarFile(), 1.0);
    ASSERT_FALSE (measured.isEmpty());

    for (double scale : { 0.92, 1.08 })
    {
        SCOPED_TRACE ("head scale " + std::to_string (scale));
        const auto scaled = convertScaled (debianKemarFile(), scale);
        ASSERT_FALSE (scaled.isEmpty());

        EXPECT_NEAR (frontalEnergy (scaled), 1.0, 1.0e-6);
        EXPECT_NEAR (meanFrontalPeak (scaled), 96.0, 1.0);

        for (int azimuth : { 40, 60, 90, 270, 300, 320 })
        {
            SCOPED_TRACE ("azimuth " + std::to_string (azimuth));
            const auto d = directionIndex (azimuth, 0);
            const int lag = crossCorrelationLag (response (measured, d, 0), response (measured, d, 1));
            const int scaledLag = crossCorrelationLag (response (scaled, d, 0), response (scaled, d, 1));
            // Lags are whole samples, hence the tolerance: a lag of 30 at 1.08 expects 32.4, which
            // 32 and 33 meet and an unscaled 30 does not.
            EXPECT_NEAR (scaledLag, scale * lag, 1.0);
        }
    }
}
} // namespace
