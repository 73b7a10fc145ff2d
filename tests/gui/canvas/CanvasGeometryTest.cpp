#include "ui/CanvasProjection.h"
#include "ui/PathEditing.h"
#include "ui/PathHistory.h"

#include <gtest/gtest.h>

using orvane::CanvasProjection;
using orvane::MotionPath;
using orvane::MotionPoint;

namespace
{
MotionPath pathOf (std::vector<MotionPoint> points)
{
    MotionPath path;
    path.points = std::move (points);
    path.rebuildGeometry();
    return path;
}
} // namespace

// At the editor's canvas size: usable 934 x 483, floor from row 116.94 to 505.
TEST (CanvasProjection, FloorCornersAndCentre)
{
    const CanvasProjection view (986.0f, 543.0f);
    const float farY = 30.0f + 0.18f * 483.0f;

    const struct { MotionPoint p; float sx, sy; } cases[] = {
        { { -1, -1, 0 }, 493.0f - 0.27f * 934.0f, farY },  // front left
        { { 1, -1, 0 }, 493.0f + 0.27f * 934.0f, farY },   // front right
        { { -1, 1, 0 }, 26.0f, 505.0f },                   // back left
        { { 1, 1, 0 }, 960.0f, 505.0f },                   // back right
        { { 0, 0, 0 }, 493.0f, (farY + 505.0f) / 2.0f },   // the listener
        { { 3, -7, 0 }, 493.0f + 0.27f * 934.0f, farY },   // clamped to the floor
    };

    for (const auto& c : cases)
    {
        const auto s = view.toScreen (c.p);
        EXPECT_NEAR (s.x, c.sx, 1.0e-3f) << c.p.x << ", " << c.p.y;
        EXPECT_NEAR (s.y, c.sy, 1.0e-3f) << c.p.x << ", " << c.p.y;
    }
}

TEST (CanvasProjection, HeightLiftsMoreAtTheBack)
{
    const CanvasProjection view (986.0f, 543.0f);
    const auto lift = [&] (float y) { return view.toScreen ({ 0, y, 0 }).y - view.toScreen ({ 0, y, 1 }).y; };

    EXPECT_NEAR (lift (-1.0f), 0.07f * 483.0f, 1.0e-3f);
    EXPECT_NEAR (lift (1.0f), 0.15f * 483.0f, 1.0e-3f);
    EXPECT_NEAR (view.toScreen ({ 0, 1, -1 }).y - view.toScreen ({ 0, 1, 0 }).y, 0.15f * 483.0f, 1.0e-3f);
}

TEST (CanvasProjection, InverseFindsTheFloorPointAtEarLevel)
{
    for (const auto size : { juce::Point<float> (986, 543), juce::Point<float> (1380, 760), juce::Point<float> (200, 150) })
    {
        const CanvasProjection view (size.x, size.y);

        for (float y = -1.0f; y <= 1.0f; y += 0.25f)
            for (float x = -1.0f; x <= 1.0f; x += 0.25f)
            {
                const auto back = view.fromScreen (view.toScreen ({ x, y, 0 }), 0.0f);
                EXPECT_NEAR (back.x, x, 1.0e-4f) << size.x << ": " << x << ", " << y;
                EXPECT_NEAR (back.y, y, 1.0e-4f) << size.x << ": " << x << ", " << y;
                EXPECT_EQ (back.z, 0.0f);
            }
    }
}

// The depth under a raised point is estimated from the raw row, so the inverse at a
// height lands near the drawn point, exactly at the front and back rows of the lift.
TEST (CanvasProjection, InverseAtAHeightLandsNearThePoint)
{
    const CanvasProjection view (986.0f, 543.0f);

    for (const float h : { -1.0f, -0.5f, 0.5f, 1.0f })
        for (float y = -0.75f; y <= 0.75f; y += 0.25f)
            for (const float x : { -0.6f, 0.0f, 0.6f })
            {
                const auto back = view.fromScreen (view.toScreen ({ x, y, h }), h);
                EXPECT_NEAR (back.y, y, 0.06f) << h << ": " << x << ", " << y;
                EXPECT_NEAR (back.x, x, 0.06f) << h << ": " << x << ", " << y;
                EXPECT_EQ (back.z, h);
            }

    // Off the floor the inverse stays on its edges.
    const auto outside = view.fromScreen ({ -500.0f, 2000.0f }, 0.0f);
    EXPECT_EQ (outside.x, -1.0f);
    EXPECT_EQ (outside.y, 1.0f);
}

TEST (PathHistory, KeepsTheLatest32)
{
    orvane::PathHistory history;
    EXPECT_FALSE (history.takeLatest().has_value());

    for (int i = 0; i < 40; ++i)
        history.push (pathOf ({ { (float) i / 100.0f, 0, 0, 0 } }));

    EXPECT_EQ (history.size(), 32u);

    for (int i = 39; i >= 8; --i)
    {
        const auto latest = history.takeLatest();
        ASSERT_TRUE (latest.has_value());
        EXPECT_FLOAT_EQ (latest->points[0].x, (float) i / 100.0f);
    }

    EXPECT_FALSE (history.takeLatest().has_value());
}

TEST (PathEditing, FindsTheNearestPointWithinTheRadius)
{
    const CanvasProjection view (986.0f, 543.0f);
    // Two points on one screen spot: the later one wins.
    const auto path = pathOf ({ { -0.5f, 0, 0 }, { 0.5f, 0, 0 }, { 0.5f, 0, 0 }, { 0.5f, 0.5f, 1 } });

    const auto at = [&] (const MotionPoint& p, float dx) { return view.toScreen (p) + juce::Point<float> (dx, 0.0f); };
    EXPECT_EQ (orvane::PathEditing::findPointNear (path, view, at (path.points[0], 10.9f), 11.0f), 0);
    EXPECT_EQ (orvane::PathEditing::findPointNear (path, view, at (path.points[0], 11.1f), 11.0f), -1);
    EXPECT_EQ (orvane::PathEditing::findPointNear (path, view, at (path.points[1], 2.0f), 11.0f), 2);
    // A raised point is found where it is drawn.
    EXPECT_EQ (orvane::PathEditing::findPointNear (path, view, view.toScreen (path.points[3]), 11.0f), 3);
    EXPECT_EQ (orvane::PathEditing::findPointNear (MotionPath {}, view, {}, 11.0f), -1);
}

TEST (PathEditing, InsertsOnTheNearestSegmentWithItsMeanHeightAndBeat)
{
    const CanvasProjection view (986.0f, 543.0f);
    const auto path = pathOf ({ { -0.8f, -0.5f, -1, 0 }, { 0.0f, -0.5f, 1, 1 }, { 0.0f, 0.8f, 0, 2 } });

    // Nearer the second segment, though far from it: the nearest one always gets the point.
    const auto click = view.toScreen ({ 0.3f, 0.3f, 0 });
    const auto insertion = orvane::PathEditing::insertionAt (path, view, click, 0.25f);
    EXPECT_EQ (insertion.index, 2u);
    EXPECT_FLOAT_EQ (insertion.point.z, 0.5f);
    EXPECT_DOUBLE_EQ (insertion.point.beat, 1.5);
    const auto floor = view.fromScreen (click, 0.25f);
    EXPECT_EQ (insertion.point.x, floor.x);
    EXPECT_EQ (insertion.point.y, floor.y);

    // A click exactly on the shared end belongs to the earlier segment.
    EXPECT_EQ (orvane::PathEditing::insertionAt (path, view, view.toScreen (path.points[1]), 0.0f).index, 1u);
}
