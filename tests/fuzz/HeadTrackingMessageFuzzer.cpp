// Any bytes as one UDP datagram to the head tracker's port, read by its listener thread and
// handled as a tracker's messages, the way a packet from the network is: nothing crashes,
// the receiver goes on listening, the pose stays a finite rotation, and only a message whose
// address names a pose can move it.
#include "FuzzSupport.h"
#include "UdpPorts.h"
#include "tracking/HeadTracker.h"
#include "tracking/PackedHeadPose.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>

namespace
{
using orvane::HeadTracker;

// A tracker listening on a free loopback port, made from a settings file of its own (which
// it reads once); never deleted, since the framework's statics go before it at exit.
struct Listening
{
    Listening()
    {
        orvane::fuzz::startFramework();
        port = freeUdpPort();
        orvane::fuzz::require (port > 0, "a free port");

        const juce::TemporaryFile settingsFile (".xml");
        orvane::HeadTrackingSettings settings;
        settings.enabled = true;
        settings.port = port;
        orvane::fuzz::require (settings.save (settingsFile.getFile()).wasOk(), "the settings are written");
        tracker = std::make_unique<HeadTracker> (settingsFile.getFile(), std::nullopt);
        orvane::fuzz::require (tracker->getStatus().state == HeadTracker::State::listening, "the tracker listens");
        orvane::fuzz::require (markers.connectToSocket (socket, "127.0.0.1", port), "the markers' sender connects");
    }

    int port = 0;
    std::unique_ptr<HeadTracker> tracker;
    juce::DatagramSocket socket { false };
    juce::OSCSender markers;
};

Listening& listening()
{
    static auto* instance = new Listening();
    return *instance;
}

// Every message the tracker takes has an address whose last part is one of these, ended by
// the string's terminator or by slashes JUCE's address pattern drops ("/ypr/" is "/ypr"): a
// datagram can move the head at most this many times.
std::size_t poseNamesIn (const std::uint8_t* data, std::size_t size)
{
    static const std::string names[] = { "/ypr", "/yaw", "/pitch", "/roll", "/quat", "/quaternion" };
    const std::string bytes (reinterpret_cast<const char*> (data), size);
    std::size_t count = 0;

    for (const auto& name : names)
        for (auto at = bytes.find (name); at != std::string::npos; at = bytes.find (name, at + 1))
            if (const auto next = at + name.size(); next < size && (bytes[next] == '\0' || bytes[next] == '/'))
                ++count;

    return count;
}

// A message whose arrival shows that the datagram sent before it has been handled: a yaw the
// marker before did not give. The pose it leaves, as the tracker publishes it.
orvane::HeadPose sendMarker (Listening& l)
{
    static int sent = 0;
    const float yaw = (float) (sent++ % 300) - 150.0f;
    orvane::fuzz::require (l.markers.send (juce::OSCMessage ("/fuzz/ypr", yaw, 0.0f, 0.0f)), "the marker is sent");
    namespace packed = orvane::PackedHeadPose;
    return packed::unpack (packed::pack (orvane::HeadPose::fromYawPitchRoll (yaw, 0.0f, 0.0f)));
}

bool finiteRotation (const orvane::HeadPose& p)
{
    const float norm = p.w * p.w + p.x * p.x + p.y * p.y + p.z * p.z;
    return std::isfinite (norm) && std::abs (norm - 1.0f) < 1.0e-3f;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    auto& l = listening();
    const auto acceptedBefore = l.tracker->getAcceptedMessageCount();

    // What one datagram can hold.
    size = std::min (size, (std::size_t) 65507);
    const bool sent = l.socket.write ("127.0.0.1", l.port, data, (int) size) == (int) size;
    orvane::fuzz::require (sent, "the datagram is sent");
    const auto expected = sendMarker (l);

    // The receiver handles the datagrams in order: once the marker has turned the head, the
    // fuzzed one has been read. Ten seconds: a receiver that stopped is a finding.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (10);
    while (! (l.tracker->getPose() == expected))
    {
        orvane::fuzz::require (std::chrono::steady_clock::now() < deadline, "the receiver goes on listening");
        std::this_thread::yield();
    }

    const auto accepted = l.tracker->getAcceptedMessageCount() - acceptedBefore;
    orvane::fuzz::require (accepted >= 1 && accepted - 1 <= poseNamesIn (data, size),
                           "only a message naming a pose moves the head");
    orvane::fuzz::require (l.tracker->getStatus().state == HeadTracker::State::listening, "the tracker listens");
    orvane::fuzz::require (finiteRotation (l.tracker->getPose()), "the pose is a finite rotation");

    const auto forAudio = l.tracker->poseForAudio (false);
    orvane::fuzz::require (! forAudio.has_value() || finiteRotation (*forAudio), "the audio thread's pose is finite");
    return 0;
}
