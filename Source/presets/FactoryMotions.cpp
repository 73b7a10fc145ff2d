/*
 * Turns a motion id into a ready-made path by sampling a formula from a fixed table. The id is
 * checked first, then picks its row; the row's formula gives each sample's position, the beat is
 * added, and the geometry is rebuilt once all points are in. Names come from the same rows, so row
 * order fixes both what an id is called and how it moves.
 */
#include "FactoryMotions.h"

#include <iterator>
#include <cmath>

namespace orvane
{
namespace
{
// The last index, not the count: 0 to 128 makes 129 points, so both ends of the shape are
// included.
constexpr int lastPointIndex = 128;
constexpr double beatsPerShape = 4.0;

// Position at u (0..1 along the shape) and a = 2 pi u; the beat is set by the caller.
using ShapeFormula = MotionPoint (*) (float u, float a);

struct FactoryMotion
{
    const char* name;
    ShapeFormula positionAt;
};

// Listed in id order, starting at id 1. A new motion is a new row here (and the count).
constexpr FactoryMotion factoryMotions[] {
    { "ROTATION CCW", [] (float, float a) { return MotionPoint { 0.82f * std::sin (a), -0.82f * std::cos (a), 0.0f }; } },
    { "FIGURE 8", [] (float, float a) { return MotionPoint { 0.88f * std::sin (a), 0.62f * std::sin (2.0f * a), 0.0f }; } },
    { "LEFT - RIGHT", [] (float, float a) { return MotionPoint { -0.92f * std::cos (a), -0.18f, 0.0f }; } },
    { "FRONT - BACK", [] (float, float a) { return MotionPoint { 0.0f, -0.92f * std::cos (a), 0.0f }; } },
    { "PENDULUM", [] (float, float a) {
          return MotionPoint { 0.88f * std::sin (a),
                               0.2f * std::cos (2.0f * a) - 0.28f,
                               0.35f * std::abs (std::cos (a)) - 0.18f };
      } },
    { "RISING SPIRAL", [] (float u, float a) {
          // Two turns while the third coordinate climbs from -0.85 to 0.85, so unlike the other
          // shapes this one does not end where it starts.
          return MotionPoint { 0.72f * std::sin (2.0f * a), -0.72f * std::cos (2.0f * a), 1.7f * u - 0.85f };
      } },
    { "ROTATION CW", [] (float, float a) { return MotionPoint { -0.82f * std::sin (a), -0.82f * std::cos (a), 0.0f }; } },
    { "ELLIPSE", [] (float, float a) { return MotionPoint { 0.92f * std::sin (a), -0.46f * std::cos (a), 0.0f }; } },
    { "ORBIT HIGH", [] (float, float a) {
          return MotionPoint { 0.76f * std::sin (a), -0.76f * std::cos (a), 0.18f * std::sin (2.0f * a) + 0.52f };
      } },
};
static_assert (std::size (factoryMotions) == (size_t) factoryMotionCount, "one row per factory motion id");

// Needs an id that isFactoryMotionId accepts: id 1 reads row 0, and nothing here checks the range.
const FactoryMotion& factoryMotion (int id) { return factoryMotions[(size_t) (id - 1)]; }

MotionPoint pointOf (const FactoryMotion& motion, int index)
{
    const float u = (float) index / (float) lastPointIndex;
    const float a = (u + u) * 3.1415927f; // 2 pi u, in single precision as the shapes are defined

    MotionPoint point = motion.positionAt (u, a);
    // Index 32 gives u = 0.25 and so beat 1.0; index 128 gives beat 4.0.
    point.beat = beatsPerShape * (double) u;
    return point;
}
} // namespace

bool isFactoryMotionId (int id) { return id >= 1 && id <= factoryMotionCount; }

const char* factoryMotionName (int id) { return isFactoryMotionId (id) ? factoryMotion (id).name : ""; }

std::optional<MotionPath> makeFactoryMotion (int id, double anchorPpq)
{
    if (! isFactoryMotionId (id))
        return std::nullopt;

    MotionPath path;
    path.anchorPpq = anchorPpq;
    path.points.reserve (lastPointIndex + 1);

    for (int i = 0; i <= lastPointIndex; ++i)
        path.points.push_back (pointOf (factoryMotion (id), i));

    path.rebuildGeometry();
    return path;
}
} // namespace orvane
