#pragma once

#include "TemporaryHome.h"
#include "UdpPorts.h"

#include "tracking/HeadTracker.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

// HOME in a temporary folder from before a fixture's processor exists (a base class listed
// first is made first): the process's head tracker then reads and writes its settings file
// there, never the user's own.
struct HomeBeforeProcessor
{
    TemporaryHome home;
};

inline void setReceiver (orvane::HeadTracker& tracker, bool enabled, int port)
{
    auto settings = tracker.getSettings();
    settings.enabled = enabled;
    settings.port = port;
    tracker.setSettings (settings);
}

inline float yawOf (const orvane::HeadTracker& tracker) { return tracker.getPose().toYawPitchRoll().yaw; }
