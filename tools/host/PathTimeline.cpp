/*
 * Turns a plug-in's saved state into timed positions for one playback cycle. The state is decoded
 * into settings and a path, the cycle length in beats is worked out and checked, and playback is
 * then run twice over that cycle: finely for the curve, and in one-beat steps for the marks.
 * Settings and path must be filled in before sampling, because sampleCycle reads them from the
 * timeline.
 */
#include "PathTimeline.h"

#include "motion/TakeCycle.h"
#include "parameters/Parameters.h"
#include "state/PluginState.h"

#include <juce_data_structures/juce_data_structures.h>

namespace orvane::host
{
namespace
{
constexpr int samplesPerBeat = 96;
constexpr int minimumSamples = 1024, maximumSamples = 200000;

// The plug-in's playback, started on a transport at 60 bpm whose "sample rate" makes one
// sample beatsPerSample beats long; a live take replays from its anchor.
std::vector<PathTimeline::Sample> sampleCycle (const PathTimeline& t, double beatsPerSample, int count)
{
    auto settings = t.settings;
    settings.pathOn = true;
    settings.loop = false;

    orvane::BlockTransport transport;
    transport.playing = true;
    transport.bpm = 60.0;
    transport.ppq = settings.drawMode == orvane::DrawMode::liveDraw ? t.path.anchorPpq : 0.0;

    orvane::MotionPlayback playback;
    playback.beginBlock (transport, 1.0 / beatsPerSample, settings, t.path, {});

    orvane::MotionPlayback::Sources sources;
    // front() needs a non-empty path, which the two-point check in fromPluginState ensures.
    sources.held = t.path.points.front();

    std::vector<PathTimeline::Sample> samples;
    for (int i = 0; i < count; ++i)
        samples.push_back ({ playback.sampleAt (i, sources).position, i * beatsPerSample });
    return samples;
}
} // namespace

bool PathTimeline::fromPluginState (const juce::MemoryBlock& pluginBytes, PathTimeline& t, juce::String& error)
{
    namespace ps = orvane::PluginState;
    const auto state = ps::treeFromBytes (pluginBytes.getData(), (int) pluginBytes.getSize());

    if (! state.isValid())
    {
        error = "the plug-in's state is unreadable";
        return false;
    }

    const auto parts = ps::split (state);
    t.settings = orvane::ParameterValues (orvane::rawValuesFromTree (parts.parameters)).playbackSettings();
    t.path = ps::pathFromTree (parts.path);

    if (t.path.points.size() < 2)
    {
        error = "the state holds no path to plot (give --path FILE or --state FILE)";
        return false;
    }

    t.cycleBeats = orvane::cycleBeatsOf (t.settings.drawMode, t.settings.lengthIndex, orvane::takeBeatsOf (t.path));
    // The negated comparison also refuses a NaN length; infinity passes it and is caught by the
    // second test.
    if (! (t.cycleBeats > orvane::minimumTakeBeats) || ! std::isfinite (t.cycleBeats))
    {
        error = "the path has no duration";
        return false;
    }

    // The extra one puts the last sample on the cycle's end: 16 beats give 1537 samples 1/96 beat
    // apart, while 4 beats are raised to 1025 samples 1/256 beat apart.
    const int count = juce::jlimit (minimumSamples, maximumSamples, (int) std::ceil (t.cycleBeats * samplesPerBeat)) + 1;
    t.samples = sampleCycle (t, t.cycleBeats / (count - 1), count);
    // The small allowance keeps the final beat when rounding leaves the length just under a whole
    // number; 4 beats give five marks, 0 to 4.
    t.beats = sampleCycle (t, 1.0, (int) std::floor (t.cycleBeats + 1.0e-9) + 1);
    return true;
}
} // namespace orvane::host
