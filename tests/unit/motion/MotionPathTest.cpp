#include <gtest/gtest.h>

#include "motion/MotionPath.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

// Path geometry and sampling. Expected values are worked out
// by hand from the geometry of each path; the derivations are in the comments.

using orvane::MotionPath;
using orvane::MotionPoint;

namespace
{
constexpr float nanValue = std::numeric_limits<float>::quiet_NaN();
constexpr float tol = 1.0e-5f;

MotionPath makePath (std::initializer_list<MotionPoint> points, bool rebuild = true)
{
    MotionPath path;
    path.points = points;

    if (rebuild)
        path.rebuildGeometry();

    return path;
}

// (-1,0,0) -> (0,0,0) -> (0,1,0), beats 0, 1, 2: a right-angle corner at the origin,
// two unit segments, lengths {0, 1, 2}.
MotionPath cornerPath()
{
    return makePath ({ { -1.0f, 0.0f, 0.0f, 0.0 }, { 0.0f, 0.0f, 0.0f, 1.0 }, { 0.0f, 1.0f, 0.0f, 2.0 } });
}

std::vector<float> lengthsOf (const MotionPath& p) { return p.cumulativeLengths; }

void expectPointNear (const MotionPoint& p, float x, float y, float z, float tolerance = tol)
{
    EXPECT_NEAR (p.x, x, tolerance);
    EXPECT_NEAR (p.y, y, tolerance);
    EXPECT_NEAR (p.z, z, tolerance);
}

void expectPointNear (const MotionPoint& p, float x, float y, float z, double beat, float tolerance = tol)
{
    expectPointNear (p, x, y, z, tolerance);
    EXPECT_NEAR (p.beat, beat, (double) tolerance);
}

void expectSamePoint (const MotionPoint& a, const MotionPoint& b)
{
    EXPECT_EQ (a.x, b.x);
    EXPECT_EQ (a.y, b.y);
    EXPECT_EQ (a.z, b.z);
    EXPECT_EQ (a.beat, b.beat);
}

bool isFinite (const MotionPoint& p)
{
    return std::isfinite (p.x) && std::isfinite (p.y) && std::isfinite (p.z) && std::isfinite (p.beat);
}
} // namespace

//==============================================================================
// rebuildGeometry and the default value.

TEST (MotionPathGeometry, DefaultPathIsEmptyWithZeroAnchor)
{
    const MotionPath path;
    EXPECT_EQ (path.anchorPpq, 0.0);
    EXPECT_TRUE (path.points.empty());
    EXPECT_TRUE (path.cumulativeLengths.empty());
}

TEST (MotionPathGeometry, LengthTables)
{
    struct Case
    {
        const char* name;
        std::vector<MotionPoint> points;
        std::vector<float> lengths;
    };

    const std::vector<Case> cases {
        { "empty", {}, {} },
        { "one point", { { 0.3f, -0.2f, 0.1f, 0.0 } }, { 0.0f } },
        { "unit steps in x then y", { { 0, 0, 0, 0 }, { 1, 0, 0, 1 }, { 1, 1, 0, 2 } }, { 0, 1, 2 } },
        { "then a unit step in z", { { 0, 0, 0, 0 }, { 1, 0, 0, 1 }, { 1, 1, 0, 2 }, { 1, 1, 1, 3 } }, { 0, 1, 2, 3 } },
        // 3-4-5 triangle in the x-y plane; then (1,2,2) has length 3 in space.
        { "3-4-5", { { 0, 0, 0, 0 }, { 0.3f, 0.4f, 0, 1 } }, { 0, 0.5f } },
        { "space diagonal", { { 0, 0, 0, 0 }, { 0.1f, 0.2f, 0.2f, 1 } }, { 0, 0.3f } },
        { "negative direction", { { 1, 1, 1, 0 }, { -1, 1, 1, 1 }, { -1, -1, 1, 2 } }, { 0, 2, 4 } },
        { "coincident consecutive", { { 0, 0, 0, 0 }, { 0.5f, 0, 0, 1 }, { 0.5f, 0, 0, 2 }, { 0.5f, 0.5f, 0, 3 } },
          { 0, 0.5f, 0.5f, 1.0f } },
        { "all coincident", { { 0.2f, 0.2f, 0.2f, 0 }, { 0.2f, 0.2f, 0.2f, 1 }, { 0.2f, 0.2f, 0.2f, 2 } }, { 0, 0, 0 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        MotionPath path;
        path.points = c.points;
        path.rebuildGeometry();

        ASSERT_EQ (path.cumulativeLengths.size(), c.lengths.size());

        for (size_t i = 0; i < c.lengths.size(); ++i)
            EXPECT_NEAR (path.cumulativeLengths[i], c.lengths[i], 1.0e-6f) << "entry " << i;

        if (! path.cumulativeLengths.empty())
        {
            EXPECT_EQ (path.cumulativeLengths.front(), 0.0f);
        }

        for (size_t i = 1; i < path.cumulativeLengths.size(); ++i)
            EXPECT_GE (path.cumulativeLengths[i], path.cumulativeLengths[i - 1]);
    }
}

TEST (MotionPathGeometry, AppendingAPointAppendsItsDistance)
{
    auto path = cornerPath();
    path.points = { { 0, 0, 0, 0 }, { 1, 0, 0, 1 }, { 1, 1, 0, 2 } };
    path.rebuildGeometry();
    EXPECT_EQ (lengthsOf (path), (std::vector<float> { 0.0f, 1.0f, 2.0f }));

    path.points.push_back ({ 1, 1, 1, 3 });
    path.rebuildGeometry();
    EXPECT_EQ (lengthsOf (path), (std::vector<float> { 0.0f, 1.0f, 2.0f, 3.0f }));
}

TEST (MotionPathGeometry, CoincidentPointsGiveEqualEntries)
{
    const auto path = makePath ({ { 0, 0, 0, 0 }, { 0, 0, 0, 1 }, { 0, 0.5f, 0, 2 }, { 0, 0.5f, 0, 3 } });
    ASSERT_EQ (path.cumulativeLengths.size(), 4u);
    EXPECT_EQ (path.cumulativeLengths[0], path.cumulativeLengths[1]);
    EXPECT_EQ (path.cumulativeLengths[2], path.cumulativeLengths[3]);
    EXPECT_FLOAT_EQ (path.cumulativeLengths[3], 0.5f);

    const auto still = makePath ({ { 0.7f, -0.1f, 0.3f, 0 }, { 0.7f, -0.1f, 0.3f, 4 }, { 0.7f, -0.1f, 0.3f, 9 } });
    EXPECT_EQ (still.cumulativeLengths.back(), 0.0f);
}

TEST (MotionPathGeometry, BeatNeverAffectsLengths)
{
    auto a = makePath ({ { -1, 0, 0, 0.0 }, { 0, 0, 0, 1.0 }, { 0, 1, 0, 2.0 }, { 0.5f, 1, 0.5f, 3.0 } });
    auto b = a;

    for (size_t i = 0; i < b.points.size(); ++i)
        b.points[i].beat = 1000.0 * (double) (i * i) - 7.0;

    b.anchorPpq = 123.5;
    b.rebuildGeometry();
    EXPECT_EQ (a.cumulativeLengths, b.cumulativeLengths);

    // A take whose points all carry the same beat.
    for (auto& p : b.points)
        p.beat = 2.0;

    b.rebuildGeometry();
    EXPECT_EQ (a.cumulativeLengths, b.cumulativeLengths);
}

TEST (MotionPathGeometry, RebuildReplacesAStaleTable)
{
    auto path = cornerPath();
    path.cumulativeLengths = { 9.0f, 8.0f, 7.0f, 6.0f, 5.0f, 4.0f };
    path.rebuildGeometry();
    EXPECT_EQ (lengthsOf (path), (std::vector<float> { 0.0f, 1.0f, 2.0f }));

    path.points.clear();
    path.rebuildGeometry();
    EXPECT_TRUE (path.cumulativeLengths.empty());
}

//==============================================================================
// Trivial paths.

TEST (MotionPathSampling, EmptyPathGivesZeros)
{
    const MotionPath empty;

    for (float h : { 0.0f, 0.5f, 1.0f })
    {
        for (float p : { -1.0f, 0.0f, 0.5f, 1.0f, 2.0f })
            expectPointNear (empty.sampleByProgress (p, h), 0, 0, 0, 0.0, 0.0f);

        for (double b : { -1.0, 0.0, 1.0, 100.0 })
            expectPointNear (empty.sampleByBeat (b, h), 0, 0, 0, 0.0, 0.0f);
    }

    // A path with no points but a stale table is still "no points".
    MotionPath stale;
    stale.cumulativeLengths = { 0.0f, 1.0f };
    expectPointNear (stale.sampleByProgress (0.5f, 1.0f), 0, 0, 0, 0.0, 0.0f);
    expectPointNear (stale.sampleByBeat (0.5, 1.0f), 0, 0, 0, 0.0, 0.0f);
}

TEST (MotionPathSampling, RawSamplerToleratesShortPaths)
{
    // Callers must pass two points or more; this implementation
    // answers like sampleByProgress instead of reading out of bounds.
    expectPointNear (MotionPath().sampleRawByProgress (0.5f), 0, 0, 0, 0.0, 0.0f);
    expectPointNear (makePath ({ { 0.1f, 0.2f, 0.3f, 4.0 } }).sampleRawByProgress (0.5f), 0.1f, 0.2f, 0.3f, 4.0, 0.0f);
    expectPointNear (makePath ({ { 0.1f, 0.2f, 0.3f, 4.0 } }, false).sampleRawByProgress (0.5f), 0.1f, 0.2f, 0.3f, 4.0, 0.0f);
}

TEST (MotionPathSampling, OnePointIsReturnedUnchanged)
{
    const auto path = makePath ({ { 0.25f, -0.5f, 0.75f, 3.5 } });

    for (float h : { 0.0f, 1.0f })
    {
        for (float p : { -1.0f, 0.0f, 0.5f, 1.0f, nanValue })
            expectPointNear (path.sampleByProgress (p, h), 0.25f, -0.5f, 0.75f, 3.5, 0.0f);

        for (double b : { -1.0, 0.0, 0.5, 10.0 })
            expectPointNear (path.sampleByBeat (b, h), 0.25f, -0.5f, 0.75f, 3.5, 0.0f);
    }
}

//==============================================================================
// Raw sampling and the fall-back to interpolation by index.

TEST (MotionPathSampling, RawByProgressFollowsArcLength)
{
    // Uneven segments: 0.2 then 0.8 along x; beats 0, 1, 2. Total length 1.
    const auto path = makePath ({ { 0, 0, 0, 0.0 }, { 0.2f, 0, 0, 1.0 }, { 1, 0, 0, 2.0 } });

    struct Row { float progress, x; double beat; };
    const Row rows[] {
        { 0.0f, 0.0f, 0.0 },
        { 0.1f, 0.1f, 0.5 },   // half of the first segment
        { 0.2f, 0.2f, 1.0 },   // the vertex
        { 0.6f, 0.6f, 1.5 },   // half of the second segment
        { 0.8f, 0.8f, 1.75 },
        { 1.0f, 1.0f, 2.0 },
    };

    for (const auto& r : rows)
    {
        SCOPED_TRACE (r.progress);
        expectPointNear (path.sampleRawByProgress (r.progress), r.x, 0, 0, r.beat);
        expectPointNear (path.sampleByProgress (r.progress, 1.0f), r.x, 0, 0, r.beat); // collinear
    }
}

TEST (MotionPathSampling, AllPointsCoincidentFallsBackToIndex)
{
    const auto path = makePath ({ { 0.3f, 0.3f, 0.3f, 0.0 }, { 0.3f, 0.3f, 0.3f, 5.0 }, { 0.3f, 0.3f, 0.3f, 9.0 } });
    ASSERT_EQ (path.cumulativeLengths.back(), 0.0f);

    struct Row { float progress; double beat; };
    const Row rows[] { { 0.0f, 0.0 }, { 0.25f, 2.5 }, { 0.5f, 5.0 }, { 0.75f, 7.0 }, { 1.0f, 9.0 } };

    for (const auto& r : rows)
    {
        SCOPED_TRACE (r.progress);

        for (float h : { 0.0f, 0.5f, 1.0f })
            expectPointNear (path.sampleByProgress (r.progress, h), 0.3f, 0.3f, 0.3f, r.beat);

        expectPointNear (path.sampleRawByProgress (r.progress), 0.3f, 0.3f, 0.3f, r.beat);
    }

    // The middle point with its own beat, exactly.
    EXPECT_EQ (path.sampleByProgress (0.5f, 1.0f).beat, 5.0);
}

TEST (MotionPathSampling, TableSizeMismatchFallsBackToIndex)
{
    // Uneven segments so that index and arc length disagree: by length progress 0.5 is
    // x = 0.5, by index it is the middle point x = 0.2.
    auto path = makePath ({ { 0, 0, 0, 0.0 }, { 0.2f, 0, 0, 1.0 }, { 1, 0, 0, 2.0 } });
    EXPECT_NEAR (path.sampleByProgress (0.5f, 0.0f).x, 0.5f, tol);

    struct Row { float progress, x; double beat; };
    const Row rows[] {
        { 0.0f, 0.0f, 0.0 }, { 0.25f, 0.1f, 0.5 }, { 0.5f, 0.2f, 1.0 }, { 0.75f, 0.6f, 1.5 }, { 1.0f, 1.0f, 2.0 },
    };

    const std::vector<std::vector<float>> badTables { {}, { 0.0f }, { 0.0f, 0.2f }, { 0.0f, 0.2f, 1.0f, 2.0f } };

    for (const auto& table : badTables)
    {
        SCOPED_TRACE ("table size " + std::to_string (table.size()));
        path.cumulativeLengths = table;

        for (const auto& r : rows)
        {
            SCOPED_TRACE (r.progress);
            expectPointNear (path.sampleRawByProgress (r.progress), r.x, 0, 0, r.beat);
            expectPointNear (path.sampleByProgress (r.progress, 0.0f), r.x, 0, 0, r.beat);
            expectPointNear (path.sampleByProgress (r.progress, 1.0f), r.x, 0, 0, r.beat);
        }
    }
}

TEST (MotionPathSampling, NoRoundingWithoutAUsableTable)
{
    // The corner path without its table: by index progress 0.5 is the corner itself,
    // and no rounding is applied (with the table it would be (-0.115, 0.115)).
    auto path = cornerPath();
    path.cumulativeLengths.clear();
    expectPointNear (path.sampleByProgress (0.5f, 1.0f), 0, 0, 0, 1.0, 0.0f);
    expectPointNear (path.sampleByProgress (0.25f, 1.0f), -0.5f, 0, 0, 0.5);
}

//==============================================================================
// Corner rounding by progress, worked values.

TEST (MotionPathSampling, RoundedCornerWorkedValues)
{
    const auto path = cornerPath();

    // Derivations, corner V = (0,0,0) at s = 1, total length 2:
    //  h = 1:   reach 6, fwd = back = 1, r = 0.46, hs = 1. A = (-0.46,0,0), B = (0,0.46,0).
    //           progress 0.5: t = 0.5, Q = A/4 + V/2 + B/4 = (-0.115, 0.115), beat .54/4+.5+1.46/4 = 1.
    //           progress 0.3: s = 0.6, t = 0.06/0.92 = 3/46,
    //             x = -0.46 (43/46)^2 = -1849/4600, y = 0.46 (3/46)^2 = 9/4600,
    //             beat = 0.54 + 0.92 t = 0.6 (A, V, B beats evenly spaced).
    //  h = 0.5: w = lround(2.5) = 3, reach 4, r = 0.23, hs = (3 - 1) 0.25 = 0.5.
    //           progress 0.5: Q = (-0.0575, 0.0575), result = raw + hs (Q - raw) = (-0.02875, 0.02875).
    //           progress 0.3: |s - 1| = 0.4 >= 0.23, raw (-0.4, 0).
    struct Row { float progress, h, x, y; double beat; };
    const Row rows[] {
        { 0.5f, 1.0f, -0.115f, 0.115f, 1.0 },
        { 0.5f, 0.5f, -0.02875f, 0.02875f, 1.0 },
        { 0.3f, 1.0f, -1849.0f / 4600.0f, 9.0f / 4600.0f, 0.6 },
        { 0.3f, 0.5f, -0.4f, 0.0f, 0.6 },
        { 0.7f, 1.0f, -9.0f / 4600.0f, 1849.0f / 4600.0f, 1.4 }, // mirror image of 0.3
        { 0.7f, 0.5f, 0.0f, 0.4f, 1.4 },
        { 0.2f, 1.0f, -0.6f, 0.0f, 0.4 },                           // s = 0.4: nearest vertex is the first point
        { 0.5f, 0.0f, 0.0f, 0.0f, 1.0 },
    };

    for (const auto& r : rows)
    {
        SCOPED_TRACE (testing::Message() << "progress " << r.progress << " h " << r.h);
        expectPointNear (path.sampleByProgress (r.progress, r.h), r.x, r.y, 0.0f, r.beat);
    }

    // The rounded figures worked out by hand.
    const auto p = path.sampleByProgress (0.3f, 1.0f);
    EXPECT_NEAR (p.x, -0.40196f, 1.0e-5f);
    EXPECT_NEAR (p.y, 0.00196f, 1.0e-5f);
}

TEST (MotionPathSampling, NeighbourhoodReachFollowsSmoothAmount)
{
    // Collinear points before the corner at the origin: x = -1, -0.6, -0.3, -0.1, 0, then up
    // to (0,1,0). L = {0, 0.4, 0.7, 0.9, 1.0, 2.0}; corner v = 4 at s = 1 (progress 0.5).
    // fwd is always 1; back depends on the reach:
    //   h = 0.5 : w = lround(2.5) = 3, reach 4 -> back = L[4]-L[0] = 1,   r = 0.23.
    //   h = 0.3 : w = lround(1.5) = 2, reach 3 -> back = L[4]-L[1] = 0.6, r = 0.6*0.46*0.3 = 0.0828.
    //   h = 0.05: w = 0, reach 1             -> back = L[4]-L[3] = 0.1, r = 0.1*0.46*0.05 = 0.0023.
    // At the corner t = 0.5, Q = (-r/4, r/4) and the result is hs * Q, hs = (3 - 2h) h^2.
    const auto path = makePath ({ { -1, 0, 0, 0 }, { -0.6f, 0, 0, 1 }, { -0.3f, 0, 0, 2 }, { -0.1f, 0, 0, 3 },
                                  { 0, 0, 0, 4 }, { 0, 1, 0, 5 } });

    struct Row { float h, expected; };
    const Row rows[] {
        { 1.0f, 1.0f * 0.46f / 4.0f },
        { 0.5f, 0.5f * 0.23f / 4.0f },
        { 0.3f, 0.216f * 0.0828f / 4.0f },
        { 0.05f, 0.00725f * 0.0023f / 4.0f },
    };

    for (const auto& r : rows)
    {
        SCOPED_TRACE (r.h);
        const auto p = path.sampleByProgress (0.5f, r.h);
        EXPECT_NEAR (p.x, -r.expected, 1.0e-8f + 1.0e-3f * r.expected);
        EXPECT_NEAR (p.y, r.expected, 1.0e-8f + 1.0e-3f * r.expected);
        EXPECT_NEAR (p.z, 0.0f, 1.0e-7f);
    }
}

TEST (MotionPathSampling, ZeroSmoothEqualsRaw)
{
    const auto corner = cornerPath();
    const auto zigzag = makePath ({ { -1, -1, 0, 0 }, { -0.5f, 1, 0.2f, 1 }, { 0, -1, -0.3f, 2 }, { 0.5f, 0.8f, 0, 3 },
                                    { 0.5f, 0.8f, 0, 4 }, { 1, -0.2f, 1, 5 } });

    for (const auto* path : { &corner, &zigzag })
        for (int i = 0; i <= 200; ++i)
        {
            const float p = (float) i / 200.0f;
            SCOPED_TRACE (p);
            expectSamePoint (path->sampleByProgress (p, 0.0f), path->sampleRawByProgress (p));
            expectSamePoint (path->sampleByProgress (p, -0.5f), path->sampleRawByProgress (p)); // clamped to 0
        }
}

TEST (MotionPathSampling, EndsAreExactWhateverTheSmoothing)
{
    const auto path = makePath ({ { -0.9f, 0.1f, 0.2f, 0.0 }, { 0.3f, -0.4f, 0, 1.0 }, { 0.1f, 0.8f, -0.5f, 2.0 },
                                  { 0.7f, 0.7f, 0.7f, 3.0 } });

    for (float h : { 0.0f, 0.2f, 0.5f, 0.8f, 1.0f })
    {
        SCOPED_TRACE (h);
        expectSamePoint (path.sampleByProgress (0.0f, h), path.points.front());
        expectSamePoint (path.sampleByProgress (1.0f, h), path.points.back());
    }
}

TEST (MotionPathSampling, ProgressAndSmoothAreClamped)
{
    const auto path = cornerPath();
    const auto first = path.points.front();
    const auto last = path.points.back();

    for (float h : { 0.0f, 1.0f })
    {
        SCOPED_TRACE (h);
        expectSamePoint (path.sampleByProgress (-3.0f, h), first);
        expectSamePoint (path.sampleByProgress (7.0f, h), last);
        expectSamePoint (path.sampleByProgress (-std::numeric_limits<float>::infinity(), h), first);
        expectSamePoint (path.sampleByProgress (std::numeric_limits<float>::infinity(), h), last);

        // NaN is accepted; the implementation treats it as progress 0.
        const auto p = path.sampleByProgress (nanValue, h);
        EXPECT_TRUE (isFinite (p));
        expectSamePoint (p, first);
    }

    // smoothAmount above 1 behaves as 1, below 0 (or NaN) as 0.
    expectSamePoint (path.sampleByProgress (0.5f, 5.0f), path.sampleByProgress (0.5f, 1.0f));
    expectSamePoint (path.sampleByProgress (0.3f, 5.0f), path.sampleByProgress (0.3f, 1.0f));
    expectSamePoint (path.sampleByProgress (0.5f, -2.0f), path.sampleRawByProgress (0.5f));
    EXPECT_TRUE (isFinite (path.sampleByProgress (0.5f, nanValue)));
}

TEST (MotionPathSampling, CollinearPointsAreNeverRounded)
{
    // 21 points on a straight diagonal line; progress p is at -0.8 + 1.6 p on x and y.
    MotionPath path;

    for (int i = 0; i <= 20; ++i)
    {
        const float v = -0.8f + 0.08f * (float) i;
        path.points.push_back ({ v, v, 0.1f, (double) i });
    }

    path.rebuildGeometry();

    for (float h : { 0.1f, 0.5f, 1.0f })
        for (int i = 0; i <= 100; ++i)
        {
            const float p = (float) i / 100.0f;
            SCOPED_TRACE (testing::Message() << "h " << h << " p " << p);
            const auto s = path.sampleByProgress (p, h);
            expectSamePoint (s, path.sampleRawByProgress (p));
            expectPointNear (s, -0.8f + 1.6f * p, -0.8f + 1.6f * p, 0.1f, 20.0 * p, 1.0e-4f);

            const auto b = path.sampleByBeat (20.0 * p, h);
            expectPointNear (b, -0.8f + 1.6f * p, -0.8f + 1.6f * p, 0.1f, 20.0 * p, 1.0e-4f);
        }
}

TEST (MotionPathSampling, ShallowTurnsStaySharp)
{
    // Unit segments, turn at the origin. A 4 degree turn (cosine 0.99756) is not a corner;
    // 8 degrees (cosine 0.99027) and 45 degrees are. At the corner (t = 0.5, h = 1, r = 0.46 *
    // shorter neighbour length, hs = 1) the result is A/4 + B/4 with A = (-r, 0) and B = r u,
    // u the unit direction of the second segment.
    struct Row { const char* name; float ux, uy, secondLength; bool rounded; };
    const Row rows[] {
        { "4 degrees", 0.99756405f, 0.06975647f, 1.0f, false },
        { "8 degrees", 0.99026807f, 0.13917310f, 1.0f, true },
        { "45 degrees", 0.70710678f, 0.70710678f, 0.98994949f, true }, // second point (0.7, 0.7)
        { "straight on", 1.0f, 0.0f, 1.0f, false },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        const MotionPoint end { row.ux * row.secondLength, row.uy * row.secondLength, 0.0f, 2.0 };
        const auto path = makePath ({ { -1, 0, 0, 0 }, { 0, 0, 0, 1 }, end });
        const float atCorner = path.cumulativeLengths[1] / path.cumulativeLengths[2];
        const auto p = path.sampleByProgress (atCorner, 1.0f);

        if (! row.rounded)
        {
            expectSamePoint (p, path.sampleRawByProgress (atCorner));
            expectPointNear (p, 0, 0, 0, 1.0);
            continue;
        }

        const float r = 0.46f * std::min (1.0f, row.secondLength);
        EXPECT_NEAR (p.x, (-r + r * row.ux) / 4.0f, 1.0e-5f);
        EXPECT_NEAR (p.y, r * row.uy / 4.0f, 1.0e-5f);
        EXPECT_NEAR (p.z, 0.0f, 1.0e-7f);
    }
}

TEST (MotionPathSampling, BeatIsBlendedLikeThePosition)
{
    // The corner path with a slower second segment: beats 0, 1, 3. Lengths {0, 1, 2} as before.
    //  h = 1:   A.beat = 0.54, B.beat = 1 + 2 * 0.46 = 1.92; at the corner Q.beat = 0.135 + 0.5 + 0.48 = 1.115.
    //  h = 0.5: A.beat = 0.77, B.beat = 1.46; Q.beat = 1.0575, result 1 + 0.5 * 0.0575 = 1.02875.
    const auto path = makePath ({ { -1, 0, 0, 0.0 }, { 0, 0, 0, 1.0 }, { 0, 1, 0, 3.0 } });
    expectPointNear (path.sampleByProgress (0.5f, 1.0f), -0.115f, 0.115f, 0.0f, 1.115);
    expectPointNear (path.sampleByProgress (0.5f, 0.5f), -0.02875f, 0.02875f, 0.0f, 1.02875);
    expectPointNear (path.sampleByProgress (0.5f, 0.0f), 0.0f, 0.0f, 0.0f, 1.0);
    expectPointNear (path.sampleByProgress (0.75f, 0.0f), 0.0f, 0.5f, 0.0f, 2.0);
}

TEST (MotionPathSampling, CoincidentPointsInsideAPath)
{
    // Points 1 and 2 coincide (beats 1 and 5): a zero-length step. At their shared length the
    // raw sample is the later of the two (the first table entry greater than s is point 3).
    const auto path = makePath ({ { 0, 0, 0, 0.0 }, { 0.5f, 0, 0, 1.0 }, { 0.5f, 0, 0, 5.0 }, { 1, 0, 0, 6.0 } });
    expectPointNear (path.sampleRawByProgress (0.25f), 0.25f, 0, 0, 0.5);
    expectPointNear (path.sampleRawByProgress (0.5f), 0.5f, 0, 0, 5.0);
    expectPointNear (path.sampleRawByProgress (0.75f), 0.75f, 0, 0, 5.5);

    // A corner made of two coincident vertices: (-1,0) (0,0) (0,0) (0,1), L = {0, 1, 1, 2}.
    // At s = 1 the nearest vertex is point 1 (lower bound, k = 1); fwd = back = 1, r = 0.46,
    // A = (-0.46, 0), B = raw at s = 1.46 = (0, 0.46): the same rounding as the plain corner.
    const auto doubled = makePath ({ { -1, 0, 0, 0.0 }, { 0, 0, 0, 1.0 }, { 0, 0, 0, 1.0 }, { 0, 1, 0, 2.0 } });
    const auto p = doubled.sampleByProgress (0.5f, 1.0f);
    EXPECT_TRUE (isFinite (p));
    expectPointNear (p, -0.115f, 0.115f, 0.0f, 1.0);
}

TEST (MotionPathSampling, TieBetweenTwoVerticesGoesToTheEarlier)
{
    // Segments of 0.25 (exact in binary): (-0.5,0) (-0.25,0) (0,0) (0,0.25) (0,0.5); corner at
    // point 2 (s = 0.5), point 1 is a straight-through vertex. Progress 0.375 lies exactly
    // midway between points 1 and 2: the tie goes to point 1, which is not a corner, so the
    // result is raw. Just after the midpoint point 2 is nearest (h = 1: reach 6, r = 0.46 *
    // min(0.5, 0.5) = 0.23, A = (-0.23, 0), B = (0, 0.23)), and s = 0.376 gives
    // t = 0.106 / 0.46, x = -0.23 (1-t)^2, y = 0.23 t^2.
    const auto path = makePath ({ { -0.5f, 0, 0, 0 }, { -0.25f, 0, 0, 1 }, { 0, 0, 0, 2 }, { 0, 0.25f, 0, 3 },
                                  { 0, 0.5f, 0, 4 } });
    ASSERT_EQ (path.cumulativeLengths.back(), 1.0f);

    expectPointNear (path.sampleByProgress (0.375f, 1.0f), -0.125f, 0.0f, 0.0f, 1.5);
    expectPointNear (path.sampleByBeat (1.5, 1.0f), -0.125f, 0.0f, 0.0f, 1.5);

    expectPointNear (path.sampleByProgress (0.376f, 1.0f), -0.136213f, 0.0122130f, 0.0f);
    expectPointNear (path.sampleByBeat (1.504, 1.0f), -0.136213f, 0.0122130f, 0.0f);
}

TEST (MotionPathSampling, RoundedStretchJoinsWithoutJumps)
{
    // Three sides of a square, segments of length 2: each corner's radius (at most 0.92) stays
    // below half a segment, so the rounded stretches of neighbouring corners never meet.
    const auto square = makePath ({ { -1, -1, 0, 0 }, { 1, -1, 0, 1 }, { 1, 1, 0, 2 }, { -1, 1, 0, 3 } });
    const auto corner = cornerPath();

    for (const auto* path : { &square, &corner })
        for (float h : { 0.25f, 0.5f, 1.0f })
        {
            MotionPoint previous = path->sampleByProgress (0.0f, h);
            float largest = 0.0f;
            constexpr int steps = 4000;

            for (int i = 1; i <= steps; ++i)
            {
                const auto p = path->sampleByProgress ((float) i / (float) steps, h);
                largest = std::max (largest, std::hypot (p.x - previous.x, p.y - previous.y, p.z - previous.z));
                previous = p;
            }

            // The raw step is total / steps; the curve moves no faster than the raw path.
            EXPECT_LT (largest, 1.01f * path->cumulativeLengths.back() / (float) steps) << "h " << h;
        }
}

TEST (MotionPathSampling, RoundedResultIsClampedRawIsNot)
{
    // Points from stored state may lie outside -1..+1. Corner at (2,0,0), lengths {0, 2, 4}.
    // h = 1: r = 0.92, A = (1.08,0,0), B = (2,0.92,0); at the corner Q = (1.77, 0.23) -> x clamped to 1.
    const auto path = makePath ({ { 0, 0, 0, 0 }, { 2, 0, 0, 1 }, { 2, 2, 0, 2 } });
    expectPointNear (path.sampleByProgress (0.5f, 1.0f), 1.0f, 0.23f, 0.0f, 1.0);
    expectPointNear (path.sampleByProgress (0.5f, 0.0f), 2.0f, 0.0f, 0.0f, 1.0);
    expectPointNear (path.sampleRawByProgress (0.75f), 2.0f, 1.0f, 0.0f, 1.5);
    expectPointNear (path.sampleByProgress (1.0f, 1.0f), 2.0f, 2.0f, 0.0f, 2.0, 0.0f);
}

TEST (MotionPathSampling, CursorGivesTheSamePositionsAsAFreshSearch)
{
    // Runs forward, backward, wrapping round, landing exactly on vertices and on coincident
    // points: a cursor carried along must never change a position, whatever it remembers.
    const auto square = makePath ({ { -1, -1, 0, 0 }, { 1, -1, 0, 1 }, { 1, 1, 0, 2 }, { -1, 1, 0, 3 } });
    const auto withRepeats = makePath ({ { 0, 0, 0, 0 }, { 1, 0, 0, 1 }, { 1, 0, 0, 2 }, { 1, 0, 0, 3 },
                                         { 1, 1, 0.5f, 4 }, { 0, 1, 0, 5 }, { 0, 1, 0, 6 } });
    MotionPath circle;

    for (int i = 0; i <= 40; ++i)
    {
        const float a = 6.2831853f * (float) i / 40.0f;
        circle.points.push_back ({ std::sin (a), std::cos (a), 0.3f * std::sin (3.0f * a), (double) i });
    }

    circle.rebuildGeometry();
    std::vector<float> progresses;

    for (int i = 0; i <= 3000; ++i)
        progresses.push_back (std::fmod ((float) i * 0.00137f, 1.0f));

    for (int i = 0; i <= 200; ++i)
        progresses.push_back (1.0f - (float) i / 200.0f);

    for (float p : { 0.5f, 0.0f, 1.0f, 0.25f, 0.75f, 1.0f / 3.0f, 2.0f / 3.0f, 0.999f, 0.001f, -1.0f, 2.0f, nanValue })
        progresses.push_back (p);

    for (const MotionPath* path : std::initializer_list<const MotionPath*> { &square, &withRepeats, &circle })
        for (float h : { 0.0f, 0.3f, 0.45f, 1.0f })
        {
            orvane::ProgressCursor cursor;

            for (float p : progresses)
                expectSamePoint (path->sampleByProgress (p, h, cursor), path->sampleByProgress (p, h));
        }
}

//==============================================================================
// Sampling by beat.

TEST (MotionPathBeat, CornerPathByBeat)
{
    const auto path = cornerPath();

    struct Row { double beat; float h, x, y; double outBeat; };
    const Row rows[] {
        { 1.0, 1.0f, -0.115f, 0.115f, 1.0 },           // same as sampleByProgress(0.5, 1)
        { 1.0, 0.5f, -0.02875f, 0.02875f, 1.0 },
        { 0.6, 1.0f, -1849.0f / 4600.0f, 9.0f / 4600.0f, 0.6 }, // same as sampleByProgress(0.3, 1)
        { 0.6, 0.5f, -0.4f, 0.0f, 0.6 },
        { 0.5, 0.0f, -0.5f, 0.0f, 0.5 },
        { 1.5, 0.0f, 0.0f, 0.5f, 1.5 },
        { 1.0, 0.0f, 0.0f, 0.0f, 1.0 },
        { 0.0, 1.0f, -1.0f, 0.0f, 0.0 },
        { 2.0, 1.0f, 0.0f, 1.0f, 2.0 },
        { 5.0, 1.0f, 0.0f, 1.0f, 2.0 },                // beyond the duration: the last point
        { -1.0, 1.0f, -1.0f, 0.0f, 0.0 },              // negative: as beat 0
    };

    for (const auto& r : rows)
    {
        SCOPED_TRACE (testing::Message() << "beat " << r.beat << " h " << r.h);
        expectPointNear (path.sampleByBeat (r.beat, r.h), r.x, r.y, 0.0f, r.outBeat);
    }

    expectSamePoint (path.sampleByBeat (100.0, 1.0f), path.points.back());
    expectSamePoint (path.sampleByBeat (-5.0, 1.0f), path.points.front());
    expectSamePoint (path.sampleByBeat (std::numeric_limits<double>::quiet_NaN(), 1.0f), path.points.front());
}

TEST (MotionPathBeat, DrawnShapeByBeatMatchesProgressForEqualSegments)
{
    // With equal segment lengths and beat = index, beat 2p on the corner path is the
    // same moment as progress p, rounding included.
    const auto path = cornerPath();

    for (float h : { 0.0f, 0.3f, 0.5f, 1.0f })
        for (int i = 0; i <= 100; ++i)
        {
            const float p = (float) i / 100.0f;
            SCOPED_TRACE (testing::Message() << "h " << h << " p " << p);
            const auto a = path.sampleByProgress (p, h);
            const auto b = path.sampleByBeat (2.0 * (double) p, h);
            expectPointNear (b, a.x, a.y, a.z, a.beat, 1.0e-5f);
        }
}

TEST (MotionPathBeat, LiveTakeRunsOfEqualBeats)
{
    // A take anchored at beat 4: three points in the first block (beat 4), two in the
    // second (beat 5), three in the third (beat 6). Beats are counted from the first point.
    const auto path = makePath ({ { -1.0f, 0.0f, 0, 4.0 }, { -0.9f, 0.1f, 0, 4.0 }, { -0.8f, 0.0f, 0, 4.0 },
                                  { 0.0f, 0.0f, 0, 5.0 }, { 0.1f, 0.2f, 0, 5.0 },
                                  { 0.5f, 0.5f, 0, 6.0 }, { 0.6f, 0.4f, 0, 6.0 }, { 0.7f, 0.9f, 0, 6.0 } });

    // Between runs the sampler goes from the last point of one run to the first of the next:
    // beat 0.5 -> halfway from (-0.8, 0) to (0, 0); beat 1.25 -> a quarter from (0.1, 0.2) to (0.5, 0.5).
    struct Row { double beat; float x, y; double outBeat; };
    const Row rows[] {
        { -2.0, -0.8f, 0.0f, 4.0 },  // negative: as beat 0, the last point carrying the first beat
        { 0.0, -0.8f, 0.0f, 4.0 },
        { 0.5, -0.4f, 0.0f, 4.5 },
        { 0.75, -0.2f, 0.0f, 4.75 },
        { 1.0, 0.1f, 0.2f, 5.0 },    // the last point of the second run
        { 1.25, 0.2f, 0.275f, 5.25 },
        { 2.0, 0.7f, 0.9f, 6.0 },    // the duration: the last point
        { 3.0, 0.7f, 0.9f, 6.0 },    // beyond
    };

    for (const auto& r : rows)
    {
        SCOPED_TRACE (r.beat);
        expectPointNear (path.sampleByBeat (r.beat, 0.0f), r.x, r.y, 0.0f, r.outBeat);
    }

    // Points inside a run are passed over: nothing between beats 0 and 1 comes near (-0.9, 0.1).
    for (int i = 0; i < 100; ++i)
    {
        const auto p = path.sampleByBeat ((double) i / 100.0, 0.0f);
        EXPECT_NEAR (p.y, 0.0f, 1.0e-6f);
    }

    // Rounding on such a take stays finite and within range, and leaves the ends alone.
    for (float h : { 0.25f, 0.5f, 1.0f })
    {
        for (int i = -10; i <= 230; ++i)
        {
            const auto p = path.sampleByBeat ((double) i / 100.0, h);
            EXPECT_TRUE (isFinite (p));
            EXPECT_LE (std::abs (p.x), 1.0f);
            EXPECT_LE (std::abs (p.y), 1.0f);
        }

        expectSamePoint (path.sampleByBeat (0.0, h), path.points[2]);
        expectSamePoint (path.sampleByBeat (2.0, h), path.points.back());
    }
}

TEST (MotionPathBeat, FirstPointWhenSecondBeatIsLater)
{
    const auto path = makePath ({ { -0.5f, 0.5f, 0.25f, 8.0 }, { 0.5f, 0.5f, 0.25f, 9.0 } });
    expectSamePoint (path.sampleByBeat (-1.0, 0.0f), path.points.front());
    expectSamePoint (path.sampleByBeat (-1.0, 1.0f), path.points.front());
    expectPointNear (path.sampleByBeat (0.25, 1.0f), -0.25f, 0.5f, 0.25f, 8.25);
}

TEST (MotionPathBeat, AllBeatsEqualGivesTheLastPoint)
{
    const auto path = makePath ({ { -1, 0, 0, 3.0 }, { 0, 0, 0, 3.0 }, { 0, 1, 0, 3.0 }, { 0.5f, 0.5f, 0.5f, 3.0 } });

    for (float h : { 0.0f, 0.5f, 1.0f })
        for (double b : { -1.0, 0.0, 0.5, 1.0, 3.0, 100.0 })
        {
            SCOPED_TRACE (testing::Message() << "h " << h << " beat " << b);
            expectSamePoint (path.sampleByBeat (b, h), path.points.back());
        }
}

TEST (MotionPathBeat, RoundingWindowIsMeasuredInBeats)
{
    // The corner path with beats 0, 1, 3: the hand took twice as long over the second segment.
    // Beats: fwd = 2, back = 1, r = 0.46 beats (h = 1). A = raw at beat 0.54 = (-0.46, 0);
    // B = raw at beat 1.46 = (0, 0.23) (0.46 of 2 beats along the second unit segment).
    // At beat 1, t = 0.5: Q = A/4 + V/2 + B/4 = (-0.115, 0.0575), beat 0.135 + 0.5 + 0.365 = 1.
    const auto path = makePath ({ { -1, 0, 0, 0.0 }, { 0, 0, 0, 1.0 }, { 0, 1, 0, 3.0 } });
    expectPointNear (path.sampleByBeat (1.0, 1.0f), -0.115f, 0.0575f, 0.0f, 1.0);

    // Beat 1.5: |1.5 - 1| >= 0.46, outside the window: raw (0, 0.25).
    expectPointNear (path.sampleByBeat (1.5, 1.0f), 0.0f, 0.25f, 0.0f, 1.5);

    // h = 0.5: r = 0.23 beats, A = (-0.23, 0), B = (0, 0.115), hs = 0.5; at beat 1 the result
    // is 0.5 (A/4 + B/4) = (-0.02875, 0.014375).
    expectPointNear (path.sampleByBeat (1.0, 0.5f), -0.02875f, 0.014375f, 0.0f, 1.0);
}

TEST (MotionPathBeat, LastBeatBelowFirstGivesZeroDuration)
{
    // D = max(last - first, 0): a (malformed) stored path whose last beat lies below its first
    // has duration 0, so every beat is clamped to 0: T = 2, and no point has a beat above 2,
    // so the result is the last point.
    const auto two = makePath ({ { -1, 0, 0, 2.0 }, { 0.5f, 0.5f, 0, 1.0 } });
    const auto three = makePath ({ { -1, 0, 0, 2.0 }, { 0, 0, 0, 1.0 }, { 0.5f, 0.5f, 0, 1.0 } });

    for (const auto* path : { &two, &three })
        for (float h : { 0.0f, 1.0f })
            for (double b : { -1.0, 0.0, 0.5, 2.0 })
            {
                SCOPED_TRACE (testing::Message() << "h " << h << " beat " << b);
                expectSamePoint (path->sampleByBeat (b, h), path->points.back());
            }
}
