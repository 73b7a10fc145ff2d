#include <gtest/gtest.h>

#include "presets/FactoryMotions.h"

#include <cmath>
#include <iterator>
#include <string>

// The factory motions. Expected points are worked out by hand from each shape's
// formula at a = 0, pi/4, pi/2, 3pi/4 or pi (points 0, 16, 32, 48, 64);
// sin(pi/4) = 0.7071068.

using orvane::MotionPath;
using orvane::makeFactoryMotion;

namespace
{
constexpr float tol = 1.0e-5f;
constexpr int firstId = 1;
constexpr int lastId = orvane::factoryMotionCount;
constexpr int risingSpiral = 6; // the one shape that ends above where it starts

MotionPath factoryPath (int id)
{
    return makeFactoryMotion (id, 0.0).value();
}

struct ExpectedPoint
{
    int id;
    int index;
    float x, y, z;
    double beat;
};

const ExpectedPoint expectedPoints[] = {
    // ROTATION CCW: radius 0.82, starting in front, a quarter turn later on the right.
    { 1, 0, 0.0f, -0.82f, 0.0f, 0.0 },
    { 1, 32, 0.82f, 0.0f, 0.0f, 1.0 },
    { 1, 64, 0.0f, 0.82f, 0.0f, 2.0 },
    // FIGURE 8: x = 0.88 sin a, y = 0.62 sin 2a.
    { 2, 0, 0.0f, 0.0f, 0.0f, 0.0 },
    { 2, 16, 0.6222540f, 0.62f, 0.0f, 0.5 },
    // LEFT - RIGHT: from -0.92 to 0.92 at y -0.18.
    { 3, 0, -0.92f, -0.18f, 0.0f, 0.0 },
    { 3, 64, 0.92f, -0.18f, 0.0f, 2.0 },
    // FRONT - BACK: from -0.92 to 0.92 on the centre line.
    { 4, 0, 0.0f, -0.92f, 0.0f, 0.0 },
    { 4, 64, 0.0f, 0.92f, 0.0f, 2.0 },
    // PENDULUM: high and forward at the centre (0.2 - 0.28, 0.35 - 0.18), low and back at the sides.
    { 5, 0, 0.0f, -0.08f, 0.17f, 0.0 },
    { 5, 32, 0.88f, -0.48f, -0.18f, 1.0 },
    { 5, 64, 0.0f, -0.08f, 0.17f, 2.0 },
    { 5, 96, -0.88f, -0.48f, -0.18f, 3.0 },
    // RISING SPIRAL: two turns of radius 0.72 while z rises by 1.7 u from -0.85.
    { 6, 0, 0.0f, -0.72f, -0.85f, 0.0 },
    { 6, 16, 0.72f, 0.0f, -0.6375f, 0.5 },
    { 6, 64, 0.0f, -0.72f, 0.0f, 2.0 },
    { 6, 128, 0.0f, -0.72f, 0.85f, 4.0 },
    // ROTATION CW: the mirror of ROTATION CCW, left first.
    { 7, 0, 0.0f, -0.82f, 0.0f, 0.0 },
    { 7, 32, -0.82f, 0.0f, 0.0f, 1.0 },
    // ELLIPSE: 0.92 wide, 0.46 deep.
    { 8, 0, 0.0f, -0.46f, 0.0f, 0.0 },
    { 8, 32, 0.92f, 0.0f, 0.0f, 1.0 },
    // ORBIT HIGH: radius 0.76 (0.76 sin(pi/4) = 0.5374012), z = 0.52 + 0.18 sin 2a.
    { 9, 0, 0.0f, -0.76f, 0.52f, 0.0 },
    { 9, 16, 0.5374012f, -0.5374012f, 0.70f, 0.5 },
    { 9, 48, 0.5374012f, 0.5374012f, 0.34f, 1.5 },
};

struct ExpectedName
{
    int id;
    const char* name;
};

const ExpectedName expectedNames[] = {
    { 1, "ROTATION CCW" }, { 2, "FIGURE 8" },      { 3, "LEFT - RIGHT" },
    { 4, "FRONT - BACK" }, { 5, "PENDULUM" },      { 6, "RISING SPIRAL" },
    { 7, "ROTATION CW" },  { 8, "ELLIPSE" },       { 9, "ORBIT HIGH" },
};
} // namespace

TEST (FactoryMotions, PointsFollowEachShape)
{
    for (const auto& e : expectedPoints)
    {
        SCOPED_TRACE ("shape " + std::to_string (e.id) + ", point " + std::to_string (e.index));
        const auto point = factoryPath (e.id).points.at ((size_t) e.index);
        EXPECT_NEAR (point.x, e.x, tol);
        EXPECT_NEAR (point.y, e.y, tol);
        EXPECT_NEAR (point.z, e.z, tol);
        EXPECT_DOUBLE_EQ (point.beat, e.beat);
    }
}

TEST (FactoryMotions, ClosedShapesEndOnTheirFirstPoint)
{
    for (int id = firstId; id <= lastId; ++id)
    {
        if (id == risingSpiral)
            continue;

        SCOPED_TRACE ("shape " + std::to_string (id));
        const auto path = factoryPath (id);
        EXPECT_NEAR (path.points.back().x, path.points.front().x, tol);
        EXPECT_NEAR (path.points.back().y, path.points.front().y, tol);
        EXPECT_NEAR (path.points.back().z, path.points.front().z, tol);
    }
}

TEST (FactoryMotions, EveryShapeHas129PointsInRangeOverFourBeats)
{
    for (int id = firstId; id <= lastId; ++id)
    {
        SCOPED_TRACE ("shape " + std::to_string (id));
        const auto path = factoryPath (id);
        ASSERT_EQ (path.points.size(), 129u);

        for (size_t i = 0; i < path.points.size(); ++i)
        {
            const auto& p = path.points[i];
            EXPECT_DOUBLE_EQ (p.beat, (double) i / 32.0) << "point " << i;
            EXPECT_TRUE (std::abs (p.x) <= 1.0f && std::abs (p.y) <= 1.0f && std::abs (p.z) <= 1.0f)
                << "point " << i << " at (" << p.x << ", " << p.y << ", " << p.z << ")";
        }
    }
}

TEST (FactoryMotions, PathIsReadyToPublishAtTheGivenAnchor)
{
    for (int id = firstId; id <= lastId; ++id)
    {
        SCOPED_TRACE ("shape " + std::to_string (id));
        const auto path = makeFactoryMotion (id, 37.5).value();
        EXPECT_EQ (path.anchorPpq, 37.5);
        ASSERT_EQ (path.cumulativeLengths.size(), path.points.size());
    }

    // A 128-sided polygon inscribed in a circle of radius 0.82: 256 * 0.82 * sin(pi/128).
    EXPECT_NEAR (factoryPath (1).cumulativeLengths.back(), 5.151695f, 1.0e-4f);
}

// Every factory motion, and only they, named here: a new one needs its name below.
TEST (FactoryMotions, NamesAndIdsMatchThePresetBox)
{
    ASSERT_EQ ((int) std::size (expectedNames), orvane::factoryMotionCount);

    for (int k = 0; k < orvane::factoryMotionCount; ++k)
        EXPECT_EQ (expectedNames[k].id, firstId + k);

    for (const auto& e : expectedNames)
    {
        SCOPED_TRACE ("id " + std::to_string (e.id));
        EXPECT_TRUE (orvane::isFactoryMotionId (e.id));
        EXPECT_STREQ (orvane::factoryMotionName (e.id), e.name);
    }
}

TEST (FactoryMotions, OtherIdsGiveNoMotion)
{
    for (int id : { 0, -1, lastId + 1, 1000 })
    {
        SCOPED_TRACE ("id " + std::to_string (id));
        EXPECT_FALSE (orvane::isFactoryMotionId (id));
        EXPECT_STREQ (orvane::factoryMotionName (id), "");
        EXPECT_FALSE (makeFactoryMotion (id, 0.0).has_value());
    }
}
