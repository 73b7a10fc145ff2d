#pragma once

#include "BlockTransport.h"
#include "CycleWrap.h"
#include "MotionPath.h"
#include "MotionKernels.h"
#include "PlaybackModes.h"

namespace orvane
{
// What the parameters say about playback, read once per block.
struct PlaybackSettings
{
    bool pathOn = true;       // SOURCE: PATH, else the X/Y/Z parameters
    DrawMode drawMode = DrawMode::pathDraw;
    int lengthIndex = 4;      // index into cycleLengths
    float smooth = 0.0f;      // corner rounding passed to the samplers, 0..1
    bool loop = true;
    TriggerMode triggerMode = TriggerMode::now;
};

// Decides when a path starts against the host transport and where the source is at
// every sample of a block: on the path, at the X/Y/Z parameters, under the user's pen
// or at the first point while stopped.
class MotionPlayback
{
public:
    // Requests consumed from the editor while the transport plays.
    struct Requests
    {
        bool pathChanged = false;
        bool anchorCapture = false;
    };

    // Positions that do not come from the path.
    struct Sources
    {
        MotionPoint parameters;   // raw x, y, z parameter values
        bool uiActive = false;    // the canvas is being drawn on or dragged
        MotionPoint ui;           // the pen's position
        MotionPoint held;         // the position published at the end of the previous block
    };

    struct Sample
    {
        MotionPoint position;
        float takeProgress = 0.0f;
        float cycleProgress = 0.0f;
    };

    // The transport step, once per block before any sample. The path must stay alive
    // until the block's samples have been taken.
    void beginBlock (const BlockTransport& transport, double sampleRate, const PlaybackSettings& settings,
                     const MotionPath& path, Requests requests) noexcept;

    // Samples of one block are best taken in order: each starts its search where the last one ended.
    Sample sampleAt (int index, const Sources& sources) noexcept;

    // The positions of the block's samples start .. start + count - 1, the same as sampleAt
    // gives one by one; returns the last sample (count > 0).
    Sample sampleRun (int start, int count, const Sources& sources, MotionPoint* positions) noexcept;

    // The output passes the input through: the path is asked for but has fewer than two points.
    bool nothingToPlay() const noexcept { return settings.pathOn && ! hasPath; }
    bool isWaitingForTrigger() const noexcept { return waitingForTrigger; }
    // The mode being waited for; now when nothing waits.
    TriggerMode getPendingTriggerMode() const noexcept { return pendingTriggerMode; }

private:
    void restart (double blockPpq, double beatsPerBar, TriggerMode mode) noexcept;
    Sample liveSample (double samplePpq) const noexcept;
    Sample drawnSample (int index, const MotionPoint& held) noexcept;
    DrawnPathClock drawnClock() const noexcept;
    bool followsDrawnPathFrom (int first, int last) const noexcept;

    // Per block.
    const MotionPath* path = nullptr;
    PlaybackSettings settings;
    double blockPpq = 0.0, beatsPerSample = 0.0;
    double takeDuration = 1.0e-6, pathCycle = 1.0, liveCycle = 1.0;
    bool hasPath = false, stopped = true;
    CycleWrap liveWrap, pathWrap; // fmod by liveCycle and pathCycle
    ProgressCursor cursor;
    MotionKernels kernels = MotionKernels::forThisProcessor();

    // Across blocks.
    double playStartPpq = 0.0, triggerPpq = 0.0, liveAnchorPpq = 0.0;
    bool liveAnchorValid = false, wasPlaying = false, waitingForTrigger = false;
    TriggerMode pendingTriggerMode = TriggerMode::now;
};
} // namespace orvane
