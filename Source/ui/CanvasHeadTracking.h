#pragma once

#include "CanvasScene.h"
#include "tracking/HeadTracker.h"

#include <optional>

namespace orvane
{
// What the canvas shows of the head tracker: the receiver's status, read every few timer
// ticks (it takes the tracker's lock), and the head's yaw, read at every paint (an atomic)
// while the tracker turns the scene. While the receiver is off it adds nothing.
class CanvasHeadTracking
{
public:
    // The canvas's timer tick.
    void tick (const HeadTracker& tracker);

    void fill (CanvasScene& scene, const HeadTracker& tracker) const;

    // The yaw the canvas draws: steps of half a degree, so that a tracker's jitter does not
    // redraw the listener at every paint.
    static float drawnYaw (float yawDegrees) noexcept;

private:
    static constexpr int ticksPerStatusRead = 6; // about 100 ms

    int ticksUntilRead = 0;
    std::optional<HeadTracker::Status> status;
};
} // namespace orvane
