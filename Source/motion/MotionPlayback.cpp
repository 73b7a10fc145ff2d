/*
 * Turns the host transport into a source position for every sample. beginBlock must run first in
 * each block: it takes over settings and path, settles the start and anchor, and prepares the
 * cycle wraps that the samplers read. Samples then come singly from sampleAt or in bulk from
 * sampleRun, which uses the vector kernels once the drawn path is running and falls back to
 * sampleAt otherwise. Start position, live anchor and trigger state carry over between blocks,
 * while the search cursor lasts for one block.
 */
#include "MotionPlayback.h"

#include "TakeCycle.h"

#include <algorithm>

#include <cmath>

namespace orvane
{
namespace
{
constexpr double triggerEpsilon = 1.0e-7; // a path published on a beat waits for the next one
constexpr double reachedEpsilon = 1.0e-6;
} // namespace

void MotionPlayback::beginBlock (const BlockTransport& transport, double sampleRate,
                                 const PlaybackSettings& blockSettings, const MotionPath& blockPath,
                                 Requests requests) noexcept
{
    path = &blockPath;
    // The cursor holds a segment and corner of the previous block's path, which may be a different
    // one now.
    cursor = {};
    settings = blockSettings;
    blockPpq = transport.ppq;
    // Beats per minute over samples per minute: 120 bpm at 48000 Hz gives 120 / 2880000, about
    // 0.0000417 beats. The lower bound of 1 avoids dividing by zero.
    beatsPerSample = transport.bpm / (std::max (sampleRate, 1.0) * 60.0);
    hasPath = blockPath.points.size() >= 2;
    takeDuration = takeBeatsOf (blockPath);
    pathCycle = drawnCycleBeats (settings.lengthIndex, takeDuration);
    liveCycle = liveCycleBeats (settings.lengthIndex, takeDuration);

    // Stopping forgets the captured anchor and any pending trigger. Clearing wasPlaying makes the
    // next playing block restart.
    if (! transport.playing)
    {
        liveAnchorValid = false;
        waitingForTrigger = false;
        pendingTriggerMode = TriggerMode::now;
        wasPlaying = false;
        stopped = true;
        return;
    }

    if (requests.anchorCapture)
    {
        liveAnchorPpq = blockPpq;
        liveAnchorValid = true;
    }

    // Only a new path in pathDraw mode honours the trigger setting; a plain transport start begins
    // at once.
    if (! wasPlaying || requests.pathChanged)
        restart (blockPpq, transport.beatsPerBar,
                 requests.pathChanged && settings.drawMode == DrawMode::pathDraw ? settings.triggerMode : TriggerMode::now);

    // This only updates the reported state. The samplers compare against playStartPpq themselves,
    // so a start inside a block takes effect at its own sample.
    if (waitingForTrigger && blockPpq >= triggerPpq - reachedEpsilon)
    {
        waitingForTrigger = false;
        pendingTriggerMode = TriggerMode::now;
    }

    wasPlaying = true;
    stopped = false;

    if (hasPath)
    {
        // Must follow the restart above, which may have moved playStartPpq. An anchor or start
        // still ahead counts as zero elapsed beats.
        const double liveAnchor = liveAnchorValid ? liveAnchorPpq : blockPath.anchorPpq;
        liveWrap.beginBlock (std::max (blockPpq - liveAnchor, 0.0), liveCycle);
        pathWrap.beginBlock (std::max (blockPpq - playStartPpq, 0.0), pathCycle);
    }
}

// Bars are counted from ppq 0. With 4 beats per bar, nextBar at ppq 5 gives ceil (1.25) * 4 = 8,
// and at exactly 8 the epsilon pushes it to 12.
void MotionPlayback::restart (double ppq, double beatsPerBar, TriggerMode mode) noexcept
{
    triggerPpq = ppq;

    if (mode == TriggerMode::nextBeat)
        triggerPpq = std::ceil (ppq + triggerEpsilon);
    else if (mode == TriggerMode::nextBar)
        triggerPpq = std::ceil ((ppq + triggerEpsilon) / beatsPerBar) * beatsPerBar;

    playStartPpq = triggerPpq;
    // A trigger less than reachedEpsilon away is not reported as waiting: nextBeat at 4.9999995
    // starts at 5 with no wait shown.
    waitingForTrigger = triggerPpq > ppq + reachedEpsilon;
    pendingTriggerMode = waitingForTrigger ? mode : TriggerMode::now;
}

// The order of the tests is the priority: with the path off even the pen is ignored, and the pen
// works without a path or while stopped. These early returns leave both progress values at 0.
MotionPlayback::Sample MotionPlayback::sampleAt (int index, const Sources& sources) noexcept
{
    if (! settings.pathOn)
        return { sources.parameters };

    if (sources.uiActive)
        return { sources.ui };

    if (! hasPath)
        return { sources.parameters };

    if (stopped)
        return { path->points.front() };

    return settings.drawMode == DrawMode::liveDraw ? liveSample (blockPpq + index * beatsPerSample)
                                                   : drawnSample (index, sources.held);
}

MotionPlayback::Sample MotionPlayback::liveSample (double samplePpq) const noexcept
{
    const double anchor = liveAnchorValid ? liveAnchorPpq : path->anchorPpq;
    double elapsed = std::max (samplePpq - anchor, 0.0);

    if (settings.loop)
        elapsed = liveWrap (elapsed);

    // When the cycle outlasts the take, the position rests at the take's end. With a take of 3
    // beats and a cycle of 4, elapsed 3.5 gives beat 3, take progress 1 and cycle progress 0.875.
    const double beat = std::min (takeDuration, elapsed);
    return { path->sampleByBeat (beat, settings.smooth),
             (float) (beat / takeDuration),
             (float) (std::min (liveCycle, elapsed) / liveCycle) };
}

MotionPlayback::Sample MotionPlayback::drawnSample (int index, const MotionPoint& held) noexcept
{
    // Until the start is reached the source stays at the held position, so it does not jump while
    // waiting.
    if (playStartPpq > blockPpq + index * beatsPerSample)
        return { held };

    const float progress = drawnClock().progressAt (index);
    return { path->sampleByProgress (progress, settings.smooth, cursor), progress, progress };
}

DrawnPathClock MotionPlayback::drawnClock() const noexcept
{
    return { blockPpq, beatsPerSample, playStartPpq, pathCycle, settings.loop, pathWrap };
}

// Every sample from first to last is on the drawn path, none of them still waiting to start.
bool MotionPlayback::followsDrawnPathFrom (int first, int last) const noexcept
{
    // Testing the two ends is enough, because the beat position changes linearly with the index.
    return settings.pathOn && hasPath && ! stopped && settings.drawMode == DrawMode::pathDraw
        && playStartPpq <= blockPpq + first * beatsPerSample && playStartPpq <= blockPpq + last * beatsPerSample;
}

MotionPlayback::Sample MotionPlayback::sampleRun (int start, int count, const Sources& sources,
                                                  MotionPoint* positions) noexcept
{
    // A run that straddles the start also goes sample by sample, since its first samples are still
    // held.
    if (sources.uiActive || ! followsDrawnPathFrom (start, start + count - 1))
    {
        Sample sample;

        for (int i = 0; i < count; ++i)
        {
            sample = sampleAt (start + i, sources);
            positions[i] = sample.position;
        }

        return sample;
    }

    const auto clock = drawnClock();
    float progress[MotionKernels::capacity];

    // Splits the run to fit the kernels' buffers: 150 samples go as 64, 64 and 22. The shared
    // cursor carries the search from one part to the next.
    for (int done = 0; done < count; done += MotionKernels::capacity)
    {
        const int n = std::min (MotionKernels::capacity, count - done);
        kernels.progress (clock, start + done, n, progress);
        path->sampleRunByProgress (progress, n, settings.smooth, cursor, kernels, positions + done);
    }

    const float last = clock.progressAt (start + count - 1);
    return { positions[count - 1], last, last };
}
} // namespace orvane
