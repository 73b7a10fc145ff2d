#pragma once

#include "CycleLengths.h"
#include "MotionPath.h"
#include "PlaybackModes.h"

#include <algorithm>

// How long a path's take lasts and how long one playback cycle of it is: the one rule the
// playback, the canvas's progress bar and the host's plots share.
namespace orvane
{
inline constexpr double minimumTakeBeats = 1.0e-6;

// Beats from the first point to the last; never below minimumTakeBeats (a NaN counts as
// too short), and minimumTakeBeats for a path of fewer than two points.
inline double takeBeatsOf (const MotionPath& path) noexcept
{
    if (path.points.size() < 2)
        return minimumTakeBeats;

    const double d = path.points.back().beat - path.points.front().beat;
    return d > minimumTakeBeats ? d : minimumTakeBeats;
}

// One PATH DRAW cycle at a length choice: the chosen length, or the take for FULL TAKE.
inline double drawnCycleBeats (int lengthIndex, double takeBeats) noexcept
{
    const double beats = cycleLengths[std::clamp (lengthIndex, 0, fullTakeLengthIndex)].beats;
    return beats < 0.0 ? takeBeats : beats;
}

// A live take repeats with the chosen period, but a period never cuts the take short.
inline double liveCycleBeats (int lengthIndex, double takeBeats) noexcept
{
    return std::max (takeBeats, drawnCycleBeats (lengthIndex, takeBeats));
}

inline double cycleBeatsOf (DrawMode mode, int lengthIndex, double takeBeats) noexcept
{
    return mode == DrawMode::liveDraw ? liveCycleBeats (lengthIndex, takeBeats) : drawnCycleBeats (lengthIndex, takeBeats);
}
} // namespace orvane
