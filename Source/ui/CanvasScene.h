#pragma once

#include "CanvasProjection.h"
#include "motion/MotionPath.h"
#include "motion/PlaybackModes.h"

#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <optional>

namespace orvane
{
// Everything one paint of the motion canvas shows, read once at the start of the paint:
// the canvas's own path and state, the parameters and what the audio thread last played.
struct CanvasScene
{
    CanvasScene (float w, float h, const MotionPath& p) : width (w), height (h), view (w, h), path (p) {}

    // The raised panel and the well inside it.
    float panelWidth() const noexcept { return std::max (width - 16.0f, 0.0f); }
    float panelHeight() const noexcept { return std::max (height - 16.0f, 0.0f); }
    float innerWidth() const noexcept { return std::max (panelWidth() - 12.0f, 0.0f); }
    float innerHeight() const noexcept { return std::max (panelHeight() - 12.0f, 0.0f); }

    float width, height;
    CanvasProjection view;
    const MotionPath& path;

    // The canvas.
    int selectedIndex = -1;
    bool drawLock = false;
    bool heightReadoutShown = false;
    bool transportWarningShown = false;
    std::optional<MotionPoint> penPosition; // where a gesture on the canvas has put the sound

    // The parameters.
    bool pathOn = true;
    bool liveDraw = false;
    bool smoothOn = false;
    float smooth = 0.0f;      // the samplers' smoothAmount, 0 while SMOOTH is off
    int lengthIndex = 0;
    float heightParameter = 0.0f;

    // What the audio thread published.
    bool playing = false;
    bool waitingForTrigger = false;
    TriggerMode pendingTriggerMode = TriggerMode::now;
    bool uiPositionActive = false;
    bool automationGestureActive = false;
    float takeProgress = 0.0f;
    float cycleProgress = 0.0f;
    MotionPoint currentPosition;

    bool blinkPhase = false;  // alternates every 320 ms
    juce::Image listenerImage;

    // The head tracker: the head's yaw in degrees (positive turned to the left) while it
    // turns the scene, and the receiver's badge while it is on. Neither while it is off.
    std::optional<float> headYaw;
    juce::String headTrackingBadge;
    bool headTrackingFault = false;
};
} // namespace orvane
