/*
 * Finds, removes and places path points by their distance on screen. Points are projected through
 * the view before they are compared, so a radius means the same number of pixels at any height.
 * Distances stay squared to avoid roots. Insertion leaves the path unchanged and returns the point
 * with its index for the caller to insert.
 */
#include "PathEditing.h"

#include <algorithm>
#include <limits>

namespace orvane::PathEditing
{
namespace
{
float squaredDistance (juce::Point<float> a, juce::Point<float> b) noexcept
{
    const auto d = a - b;
    return d.x * d.x + d.y * d.y;
}

// Squared distance from a point to a segment, everything in screen pixels.
float squaredDistanceToSegment (juce::Point<float> p, juce::Point<float> a, juce::Point<float> b) noexcept
{
    const auto d = b - a;
    // The floor avoids dividing by zero when both ends coincide; t is then 0 and the distance is
    // measured to a.
    const float lengthSquared = std::max (d.x * d.x + d.y * d.y, 1.0e-6f);
    // From (0, 0) to (10, 0), a click at (4, 3) gives t = 0.4 and a result of 9; one at (13, 4) is
    // clamped to the end and gives 25.
    const float t = std::clamp (((p - a).x * d.x + (p - a).y * d.y) / lengthSquared, 0.0f, 1.0f);
    return squaredDistance (p, a + d * t);
}
} // namespace

int findPointNear (const MotionPath& path, const CanvasProjection& view, juce::Point<float> screen, float radius)
{
    int nearest = -1;
    float nearestDistance = radius * radius;

    for (size_t i = 0; i < path.points.size(); ++i)
    {
        const float d = squaredDistance (view.toScreen (path.points[i]), screen);

        // The limit starts at the radius and shrinks with each hit; the equality admits points
        // exactly on it and lets a later tie win.
        if (d <= nearestDistance)
        {
            nearest = (int) i;
            nearestDistance = d;
        }
    }

    return nearest;
}

size_t removePointsNear (MotionPath& path, const CanvasProjection& view, juce::Point<float> screen, float radius)
{
    const float limit = radius * radius;
    const auto before = path.points.size();
    const auto isNear = [&] (const MotionPoint& p) { return squaredDistance (view.toScreen (p), screen) <= limit; };

    path.points.erase (std::remove_if (path.points.begin(), path.points.end(), isNear), path.points.end());
    return before - path.points.size();
}

Insertion insertionAt (const MotionPath& path, const CanvasProjection& view, juce::Point<float> click, float height)
{
    jassert (path.points.size() >= 2);

    size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();

    for (size_t i = 0; i + 1 < path.points.size(); ++i)
    {
        const float d = squaredDistanceToSegment (click, view.toScreen (path.points[i]), view.toScreen (path.points[i + 1]));

        if (d < bestDistance)
        {
            best = i;
            bestDistance = d;
        }
    }

    const auto& a = path.points[best];
    const auto& b = path.points[best + 1];

    auto point = view.fromScreen (click, height);
    // The height passed in serves to place the click on the floor; the stored height and beat come
    // from the neighbours, so beats 4 and 6 give 5.
    point.z = (a.z + b.z) * 0.5f;
    point.beat = (a.beat + b.beat) * 0.5;
    return { best + 1, point };
}
} // namespace orvane::PathEditing
