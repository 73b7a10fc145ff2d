#include "PathTimeline.h"

#include "motion/CycleLengths.h"
#include "shell/Parameters.h"
#include "state/PluginState.h"

#include <juce_data_structures/juce_data_structures.h>

namespace orvanehost
{
namespace
{
constexpr int samplesPerBeat = 96;
constexpr int minimumSamples = 1024, maximumSamples = 200000;

float rawParameter (const juce::ValueTree& parameters, const char* id, float fallback)
{
    const auto child = parameters.getChildWithProperty ("id", juce::String (id));
    return child.isValid() ? (float) child.getProperty ("value", fallback) : fallback;
}

double cycleBeatsOf (const orvane::PlaybackSettings& settings, const orvane::MotionPath& path)
{
    const double take = path.points.back().beat - path.points.front().beat;
    const auto& length = orvane::cycleLengths[std::clamp (settings.lengthIndex, 0, orvane::fullTakeLengthIndex)];
    const double drawn = length.beats < 0.0 ? take : length.beats;
    return settings.drawMode == orvane::DrawMode::liveDraw ? std::max (take, drawn) : drawn;
}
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
    sources.held = t.path.points.front();

    std::vector<PathTimeline::Sample> samples;
    for (int i = 0; i < count; ++i)
        samples.push_back ({ playback.sampleAt (i, sources).position, i * beatsPerSample });
    return samples;
}
} // namespace

orvane::PlaybackSettings playbackSettingsFromState (const juce::ValueTree& parameters)
{
    namespace ids = orvane::ParamIds;
    const auto on = [&] (const char* id, float fallback) { return rawParameter (parameters, id, fallback) > 0.5f; };
    const int trigger = (int) rawParameter (parameters, ids::triggerMode, 0.0f);

    orvane::PlaybackSettings s;
    s.pathOn = on (ids::pathOn, 1.0f);
    s.drawMode = (int) rawParameter (parameters, ids::drawMode, 0.0f) == 1 ? orvane::DrawMode::liveDraw
                                                                           : orvane::DrawMode::pathDraw;
    s.lengthIndex = std::clamp ((int) rawParameter (parameters, ids::length, 4.0f), 0, orvane::fullTakeLengthIndex);
    s.smooth = on (ids::smoothOn, 0.0f) ? rawParameter (parameters, ids::smoothAmount, 45.0f) / 100.0f : 0.0f;
    s.loop = on (ids::loop, 1.0f);
    s.triggerMode = trigger == 1 || trigger == 2 ? (orvane::TriggerMode) trigger : orvane::TriggerMode::now;
    return s;
}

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
    t.settings = playbackSettingsFromState (parts.parameters);
    t.path = ps::pathFromTree (parts.path);

    if (t.path.points.size() < 2)
    {
        error = "the state holds no path to plot (give --path FILE or --state FILE)";
        return false;
    }

    t.cycleBeats = cycleBeatsOf (t.settings, t.path);
    if (! (t.cycleBeats > 0.0) || ! std::isfinite (t.cycleBeats))
    {
        error = "the path has no duration";
        return false;
    }

    const int count = juce::jlimit (minimumSamples, maximumSamples, (int) std::ceil (t.cycleBeats * samplesPerBeat)) + 1;
    t.samples = sampleCycle (t, t.cycleBeats / (count - 1), count);
    t.beats = sampleCycle (t, 1.0, (int) std::floor (t.cycleBeats + 1.0e-9) + 1);
    return true;
}
} // namespace orvanehost
