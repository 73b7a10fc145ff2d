#pragma once

namespace orvane
{
// One position of a motion path. `beat` is beats since the take's anchor for a
// live take, or the point's index for a drawn shape.
struct MotionPoint
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    double beat = 0.0;
};
} // namespace orvane
