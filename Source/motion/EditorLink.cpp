/*
 * Carries motion state between two sides through shared members. A position given to setUiPosition
 * becomes one of the playback's sources, and the position at the end of a block comes back as the
 * held source for later calls.
 */
#include "EditorLink.h"

namespace orvane
{
void EditorLink::setUiPosition (const MotionPoint& p) noexcept
{
    uiPosition.store (p);
}

MotionPoint EditorLink::getCurrentPosition() const noexcept
{
    return currentPosition.load();
}

void EditorLink::publishTransport (double ppq, bool isPlayingNow) noexcept
{
    lastPpq = ppq;
    playing = isPlayingNow;
}

MotionPlayback::Requests EditorLink::consumeRequests (bool transportPlaying) noexcept
{
    // Requests raised while the transport is stopped stay set until a call with it running takes
    // them.
    if (! transportPlaying)
        return {};

    MotionPlayback::Requests r;
    // exchange reads and clears in one step, so a request raised meanwhile is not lost.
    r.anchorCapture = anchorCaptureRequested.exchange (false);
    r.pathChanged = pathChanged.exchange (false);
    return r;
}

MotionPlayback::Sources EditorLink::positionSources (const MotionPoint& parameters) const noexcept
{
    MotionPlayback::Sources s;
    s.parameters = parameters;
    s.uiActive = uiPositionActive.load();
    s.ui = uiPosition.load();
    s.held = currentPosition.load();
    return s;
}

void EditorLink::publishTrigger (bool waiting, TriggerMode pendingMode) noexcept
{
    waitingForTrigger = waiting;
    pendingTriggerMode = pendingMode;
}

void EditorLink::publishBlockEnd (const MotionPlayback::Sample& last) noexcept
{
    currentPosition.store (last.position);
    takeProgress = last.takeProgress;
    cycleProgress = last.cycleProgress;
}
} // namespace orvane
