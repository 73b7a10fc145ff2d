#pragma once

#include "DatagramListener.h"
#include "HeadOrientation.h"
#include "HeadTrackingSettings.h"

#include <juce_osc/juce_osc.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

namespace orvane
{
// The head tracker of the process: one OSC receiver shared by every instance, on the
// port of the user's settings, turning what trackers send into the head pose the audio
// threads read. The settings are the machine's: every change is written to their file.
//
// The receiver's thread handles the messages; the audio thread only loads atomics
// (poseForAudio), so a burst of messages or a malformed packet costs it nothing.
class HeadTracker
{
public:
    // The tracker every instance of the process shares, made with the user's settings
    // file on first use and closed with the last instance. The environment variable
    // ORVANE_HEAD_YPR ("yaw,pitch,roll" in degrees) gives it a fixed pose instead, used
    // in every render and offline too (orvane-host render --head-ypr).
    static std::shared_ptr<HeadTracker> shared();

    // A tracker of its own on a settings file, or with a fixed pose and no receiver (facing
    // front: as off).
    explicit HeadTracker (juce::File settingsFile, std::optional<HeadPose> fixedPose = std::nullopt);
    ~HeadTracker();

    HeadTrackingSettings getSettings() const;
    // Saves the settings and, when the receiver or its port changes, binds it again; the
    // same settings again retry a port that could not be opened.
    void setSettings (const HeadTrackingSettings& settings);
    void recentre();

    enum class State
    {
        off,
        listening,
        portInUse,     // another program holds the port
        portNotAllowed,
        portFailed,    // any other reason the port could not be opened
        fixedPose
    };

    struct Status
    {
        State state = State::off;
        int port = HeadTrackingSettings::defaultPort;
        double secondsSinceLastMessage = -1.0; // negative: none since the receiver opened
    };

    Status getStatus() const;

    // The pose the scene is heard from, for the window.
    HeadPose getPose() const noexcept;

    // Audio thread: the pose to render this block with, or none when the head must not
    // count (tracking off, an offline render without HEAD TRACKING IN RENDERS, or facing
    // front, which leaves the render exactly as without tracking).
    std::optional<HeadPose> poseForAudio (bool offlineRender) const noexcept;

    // What the receiver does with each datagram and each message in it; public for tests
    // and fuzzing.
    void handleDatagram (const void* data, size_t size);
    void handleMessage (const juce::OSCMessage& message);

    // Messages that moved the head since the tracker was made.
    std::uint64_t getAcceptedMessageCount() const noexcept { return acceptedMessages.load(); }

private:
    void applySettings (const HeadTrackingSettings& settings);
    void openReceiver (int port);
    void closeReceiver();
    void publishPose();

    const juce::File settingsFile;
    const bool hasFixedPose;

    mutable std::mutex stateMutex; // the receiver's thread and the message thread
    HeadTrackingSettings settings;
    HeadOrientation orientation;
    State receiverState = State::off;
    double lastMessageMs = -1.0;

    std::unique_ptr<juce::DatagramSocket> socket;
    std::unique_ptr<DatagramListener> listener;

    std::atomic<std::uint64_t> packedPose;
    std::atomic<bool> tracking { false }, inRenders { false };
    std::atomic<std::uint64_t> acceptedMessages { 0 };
};
} // namespace orvane
