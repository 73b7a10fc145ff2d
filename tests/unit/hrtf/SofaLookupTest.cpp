/*
 * Opens the same file bytes twice, once through libmysofa's own call and once through
 * openForLookup, then queries both lookups over a 10 degree grid of 19 elevations by 36 azimuths.
 * Filters and delays are compared with no tolerance. Differing directions are counted, so a
 * failure reports one total out of 684.
 */
#include "SofaTestSupport.h"
#include "hrtf/SofaLookup.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvane;

// The lookup built from the checked set, resampled on several threads, answers every grid
// direction exactly as libmysofa's own mysofa_open_data_no_norm does.
TEST (SofaLookup, AnswersExactlyAsLibmysofasOwnOpen)
{
    ORVANE_SKIP_UNLESS_PRESENT (orvane::test::debianKemarFile());
    juce::MemoryBlock bytes;
    ASSERT_TRUE (orvane::test::debianKemarFile().loadFileAsData (bytes));
    const auto* data = static_cast<const char*> (bytes.getData());

    int expectedLength = 0, err = 0;
    const SofaEasy expected (mysofa_open_data_no_norm (data, (long) bytes.getSize(), 48000.0f, &expectedLength, &err));
    ASSERT_NE (expected, nullptr);

    int length = 0;
    const auto easy = openForLookup (SofaHrtf (mysofa_load_data (data, bytes.getSize(), &err)), 48000.0f, length, err);
    ASSERT_NE (easy, nullptr);
    ASSERT_EQ (err, MYSOFA_OK);
    ASSERT_EQ (length, expectedLength);

    // Each lookup writes this many taps per ear, so the length check above must pass before the
    // buffers are shared out.
    const auto n = (size_t) length;
    std::vector<float> left (n), right (n), expectedLeft (n), expectedRight (n);
    int mismatches = 0;

    for (int elevation = -90; elevation <= 90; elevation += 10)
        for (int azimuth = 0; azimuth < 360; azimuth += 10)
        {
            // mysofa_s2c overwrites the angles with x, y, z, so the array is refilled for each
            // direction.
            float c[3] = { (float) azimuth, (float) elevation, 1.0f };
            mysofa_s2c (c);
            float d[4];
            mysofa_getfilter_float (expected.get(), c[0], c[1], c[2], expectedLeft.data(), expectedRight.data(), &d[0], &d[1]);
            mysofa_getfilter_float (easy.get(), c[0], c[1], c[2], left.data(), right.data(), &d[2], &d[3]);
            mismatches += left != expectedLeft || right != expectedRight || d[0] != d[2] || d[1] != d[3];
        }

    EXPECT_EQ (mismatches, 0);
}
