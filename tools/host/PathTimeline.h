#pragma once

#include "motion/MotionPath.h"
#include "motion/MotionPlayback.h"

#include <juce_data_structures/juce_data_structures.h>

namespace orvane::host
{
// One playback cycle of a path, sampled by the plug-in's own playback code, for a plot.
struct PathTimeline
{
    struct Sample
    {
        orvane::MotionPoint position;
        double beat = 0.0; // since the cycle began
    };

    orvane::PlaybackSettings settings;
    orvane::MotionPath path;
    double cycleBeats = 0.0;
    std::vector<Sample> samples; // evenly spaced in time, first and last included
    std::vector<Sample> beats;   // the position at each whole beat of the cycle

    // From the plug-in's own state bytes; false (with a reason) when they hold no playable path.
    static bool fromPluginState (const juce::MemoryBlock& pluginBytes, PathTimeline& timeline, juce::String& error);
};
} // namespace orvane::host
