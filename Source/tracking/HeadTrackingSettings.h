#pragma once

#include <juce_core/juce_core.h>

namespace orvane
{
// The head tracker's settings belong to the user's machine, like an audio device: one file
// shared by every instance and never part of a project.
struct HeadTrackingSettings
{
    static constexpr int defaultPort = 8000;
    static constexpr int lowestPort = 1024, highestPort = 65535;

    bool enabled = false;
    int port = defaultPort;
    bool invertYaw = false, invertPitch = false, invertRoll = false;
    bool inRenders = false; // the head also turns the scene in an offline render

    bool operator== (const HeadTrackingSettings& other) const noexcept;
    bool operator!= (const HeadTrackingSettings& other) const noexcept { return ! (*this == other); }

    static bool isUsablePort (int port) noexcept { return port >= lowestPort && port <= highestPort; }

    // "Kestrix"/"Orvane"/"HeadTracking.xml" in the per-user application data folder.
    static juce::File defaultFile();

    // A missing or unreadable file, or a value out of range, gives the defaults for it.
    static HeadTrackingSettings load (const juce::File& file);
    // Replaces the file whole, so that a crash in the middle leaves the previous settings.
    juce::Result save (const juce::File& file) const;
};
} // namespace orvane
