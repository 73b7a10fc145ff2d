/*
 * Checks which grid points the engine blends for a direction, and with which weights. The
 * synthetic set encodes each grid point's position in its responses, so the interpolated target
 * filters show the weights directly: columns in the left ear, rows in the right. A last test
 * checks that a set of another length leaves the target alone.
 */
#include "CaseName.h"
#include "SyntheticHrtfProfile.h"
#include "hrtf/HrtfEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace orvane;
using orvane::test::SyntheticHrtfProfile;

namespace
{
// Grid cells and weights expected around a direction: the left ear of the position code
// shows the two columns, the right ear the two rows.
struct CellCase
{
    const char* what;
    float azimuth, elevation;
    // Columns are 10 degrees of azimuth apart, 0 to 35, and wrap round; rows are 10 degrees of
    // elevation apart, from 0 at -90 to 18 at 90.
    int column, nextColumn;
    float columnFraction;
    int lowerRow, upperRow;
    float rowFraction;
};

std::vector<float> weights (int tapCount, int first, int second, float fraction)
{
    std::vector<float> w ((size_t) tapCount, 0.0f);
    // Added, not assigned: at the zenith both rows are 18, and a plain assignment of the fraction
    // 0 would wipe out the weight of 1.
    w[(size_t) first] += 1.0f - fraction;
    w[(size_t) second] += fraction;
    return w;
}

float maxDifference (const std::vector<float>& a, const std::vector<float>& b)
{
    float worst = 0.0f;

    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max (worst, std::abs (a[i] - b[i]));

    return worst;
}

class HrtfGridInterpolation : public testing::TestWithParam<CellCase>
{
};

TEST_P (HrtfGridInterpolation, WeighsTheFourSurroundingGridPoints)
{
    const auto c = GetParam();
    const SyntheticHrtfProfile code (test::gridPositionCode());
    HrtfEngine engine;
    ASSERT_TRUE (engine.prepare (48000.0, HrtfProfile::sadieKu100, test::asEveryFactorySet (code)));

    engine.updateTarget (c.azimuth, c.elevation, engine.getEmbeddedProfile (HrtfProfile::sadieKu100));

    // The filter must match at all 320 taps, so weight given to a wrong column or row shows up as
    // well.
    EXPECT_LT (maxDifference (engine.getTargetLeft(), weights (320, c.column, c.nextColumn, c.columnFraction)), 2.0e-4f);
    EXPECT_LT (maxDifference (engine.getTargetRight(), weights (320, c.lowerRow, c.upperRow, c.rowFraction)), 2.0e-4f);
}

// Azimuth wraps and elevation is clamped. 355 / 10 = 35.5 lies half way from column 35 to column
// 0, while -95 is held at row 0. Overhead, (75.963757 + 90) / 10 = 16.5963757 gives row 16 and a
// fraction of 0.5963757. NaN counts as straight ahead.
INSTANTIATE_TEST_SUITE_P (
    HrtfDirections, HrtfGridInterpolation,
    testing::Values (CellCase { "front", 0.0f, 0.0f, 0, 1, 0.0f, 9, 10, 0.0f },
                     CellCase { "left", 90.0f, 0.0f, 9, 10, 0.0f, 9, 10, 0.0f },
                     CellCase { "right", -90.0f, 0.0f, 27, 28, 0.0f, 9, 10, 0.0f },
                     CellCase { "behind", 180.0f, 0.0f, 18, 19, 0.0f, 9, 10, 0.0f },
                     CellCase { "behind, negative", -180.0f, 0.0f, 18, 19, 0.0f, 9, 10, 0.0f },
                     CellCase { "just right of front", -0.001f, 0.0f, 35, 0, 0.9999f, 9, 10, 0.0f },
                     CellCase { "between 350 and 360", 355.0f, 0.0f, 35, 0, 0.5f, 9, 10, 0.0f },
                     CellCase { "two turns and 5 degrees", 725.0f, 0.0f, 0, 1, 0.5f, 9, 10, 0.0f },
                     CellCase { "over the head", 0.0f, 75.963757f, 0, 1, 0.0f, 16, 17, 0.5963757f },
                     CellCase { "zenith", 0.0f, 90.0f, 0, 1, 0.0f, 18, 18, 0.0f },
                     CellCase { "beyond the zenith", 0.0f, 120.0f, 0, 1, 0.0f, 18, 18, 0.0f },
                     CellCase { "below the nadir", 0.0f, -95.0f, 0, 1, 0.0f, 0, 1, 0.0f },
                     CellCase { "inside a cell", 15.0f, -45.0f, 1, 2, 0.5f, 4, 5, 0.5f },
                     CellCase { "not a number", NAN, NAN, 0, 1, 0.0f, 9, 10, 0.0f }),
    [] (const testing::TestParamInfo<CellCase>& param) { return test::caseName (param.param.what); });

TEST (HrtfGridInterpolationOfOtherLengths, IgnoresASetThatDoesNotMatchThePreparedLength)
{
    const SyntheticHrtfProfile code (test::gridPositionCode());
    HrtfEngine engine;
    ASSERT_TRUE (engine.prepare (48000.0, HrtfProfile::sadieKu100, test::asEveryFactorySet (code)));
    const auto before = engine.getTargetLeft();

    PreparedProfile shorter;
    // 100 taps against the 320 prepared, all set to 1, so a blend of them would show in the
    // target.
    shorter.data.assign (RuntimeProfileFormat::bodyValueCount (100), 1.0f);
    engine.updateTarget (90.0f, 0.0f, shorter);

    // An exact comparison: neither the set nor the new direction may have touched the filter.
    EXPECT_EQ (engine.getTargetLeft(), before);
}
} // namespace
