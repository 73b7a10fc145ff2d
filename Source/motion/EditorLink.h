#pragma once

#include "motion/MotionPlayback.h"

#include <atomic>

namespace orvane
{
// What the window and the audio thread tell each other, as single atomic values:
// requests from the window, consumed by the audio thread, and what the audio thread
// last played, for the window to show. Lock-free on both sides.
class EditorLink
{
public:
    // --- Window side (message thread) ---------------------------------------------
    // Restart playback of a newly published path at the next playing block.
    void requestRestart() noexcept { pathChanged = true; }
    // Move the live take's anchor to the current host position (REPLAY NOW).
    void requestAnchorCapture() noexcept { anchorCaptureRequested = true; }
    // While active, the source follows the pen instead of the path.
    void setUiPositionActive (bool active) noexcept { uiPositionActive = active; }
    void setUiPosition (const MotionPoint& p) noexcept;
    void setUiHeight (float z) noexcept { uiPosition.z = z; }
    bool isUiPositionActive() const noexcept { return uiPositionActive.load(); }

    double getLastPpq() const noexcept { return lastPpq.load(); }
    bool isPlaying() const noexcept { return playing.load(); }
    float getTakeProgress() const noexcept { return takeProgress.load(); }
    float getCycleProgress() const noexcept { return cycleProgress.load(); }
    bool isWaitingForTrigger() const noexcept { return waitingForTrigger.load(); }
    TriggerMode getPendingTriggerMode() const noexcept { return pendingTriggerMode.load(); }
    MotionPoint getCurrentPosition() const noexcept;

    // --- Audio side ---------------------------------------------------------------
    void publishTransport (double ppq, bool isPlayingNow) noexcept;
    // Requests wait for the transport: a path drawn while stopped restarts at the next play.
    MotionPlayback::Requests consumeRequests (bool transportPlaying) noexcept;
    MotionPlayback::Sources positionSources (const MotionPoint& parameters) const noexcept;
    void publishTrigger (bool waiting, TriggerMode pendingMode) noexcept;
    void publishBlockEnd (const MotionPlayback::Sample& last) noexcept;

private:
    struct AtomicPosition
    {
        std::atomic<float> x { 0.0f }, y { 0.0f }, z { 0.0f };

        void store (const MotionPoint& p) noexcept { x = p.x; y = p.y; z = p.z; }
        MotionPoint load() const noexcept { return { x.load(), y.load(), z.load(), 0.0 }; }
    };

    std::atomic<bool> pathChanged { false };
    std::atomic<bool> anchorCaptureRequested { false };
    std::atomic<bool> uiPositionActive { false };
    AtomicPosition uiPosition;

    std::atomic<double> lastPpq { 0.0 };
    std::atomic<bool> playing { false }; // isPlaying
    std::atomic<float> takeProgress { 0.0f }, cycleProgress { 0.0f };
    std::atomic<bool> waitingForTrigger { false };
    std::atomic<TriggerMode> pendingTriggerMode { TriggerMode::now };
    AtomicPosition currentPosition;
};
} // namespace orvane
