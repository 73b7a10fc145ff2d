/*
 * Keeps the status that tick last read and lets fill turn it into scene fields; before the first
 * tick, fill adds nothing.
 */
#include "CanvasHeadTracking.h"

#include "HeadTrackingTexts.h"

#include <cmath>

namespace orvane
{
void CanvasHeadTracking::tick (const HeadTracker& tracker)
{
    // The count starts at 0, so the first tick reads at once and then every sixth.
    if (--ticksUntilRead > 0)
        return;

    ticksUntilRead = ticksPerStatusRead;
    status = tracker.getStatus();
}

void CanvasHeadTracking::fill (CanvasScene& scene, const HeadTracker& tracker) const
{
    if (! status.has_value() || status->state == HeadTracker::State::off)
        return;

    scene.headTrackingBadge = headTrackingTexts::badge (*status);
    scene.headTrackingFault = headTrackingTexts::isFault (status->state);

    if (status->state == HeadTracker::State::listening || status->state == HeadTracker::State::fixedPose)
        scene.headYaw = drawnYaw (tracker.getPose().toYawPitchRoll().yaw);
}

float CanvasHeadTracking::drawnYaw (float yawDegrees) noexcept
{
    // 10.3 doubles to 20.6, rounds to 21 and gives 10.5.
    return 0.5f * std::round (2.0f * yawDegrees);
}
} // namespace orvane
