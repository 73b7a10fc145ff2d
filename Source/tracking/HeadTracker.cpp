/*
 * Turns datagrams into a head pose that other threads can read without a lock. The path runs from
 * the listener's thread through handleDatagram() and handleMessage() to the orientation, whose
 * current pose publishPose() packs into one atomic. The settings, orientation and receiver state
 * are guarded by stateMutex, while the socket and listener are changed outside it. A fixed pose
 * bypasses all of this: no receiver opens and the packed pose keeps its first value.
 */
#include "HeadTracker.h"

#include "OscDatagram.h"
#include "PackedHeadPose.h"
#include "platform/PortBinding.h"

#include <cstdlib>

namespace orvane
{
namespace
{
// Gives a pose only when the variable holds exactly three numbers, such as "30,-10,0"; anything
// else counts as no fixed pose.
std::optional<HeadPose> fixedPoseFromEnvironment()
{
    const char* text = std::getenv ("ORVANE_HEAD_YPR");

    if (text == nullptr)
        return std::nullopt;

    juce::StringArray parts;
    parts.addTokens (text, ",", {});

    if (parts.size() != 3)
        return std::nullopt;

    float angles[3] {};

    for (int i = 0; i < 3; ++i)
    {
        const auto part = parts[i].trim();
        angles[i] = part.getFloatValue();

        // An empty part, as in "30,,0", would read as 0, so it is refused. The finite check
        // catches text such as "1e99", whose characters are all allowed but which no float holds.
        if (part.isEmpty() || ! part.containsOnly ("+-.0123456789eE") || ! std::isfinite (angles[i]))
            return std::nullopt;
    }

    return HeadPose::fromYawPitchRoll (angles[0], angles[1], angles[2]);
}

HeadOrientation::Inverts invertsOf (const HeadTrackingSettings& s) noexcept
{
    return { s.invertYaw, s.invertPitch, s.invertRoll };
}

HeadTracker::State receiverStateOf (platform::PortBinding binding) noexcept
{
    switch (binding)
    {
        case platform::PortBinding::bound:      return HeadTracker::State::listening;
        case platform::PortBinding::inUse:      return HeadTracker::State::portInUse;
        case platform::PortBinding::notAllowed: return HeadTracker::State::portNotAllowed;
        case platform::PortBinding::failed:     break;
    }

    return HeadTracker::State::portFailed;
}
} // namespace

std::shared_ptr<HeadTracker> HeadTracker::shared()
{
    static std::mutex registerMutex;
    // A weak pointer, so that this register does not keep the tracker alive. Once its last owner
    // lets go, the next call makes a new one and reads the settings file and the environment
    // again.
    static std::weak_ptr<HeadTracker> current;

    const std::lock_guard<std::mutex> lock (registerMutex);

    if (auto tracker = current.lock())
        return tracker;

    auto tracker = std::make_shared<HeadTracker> (HeadTrackingSettings::defaultFile(), fixedPoseFromEnvironment());
    current = tracker;
    return tracker;
}

HeadTracker::HeadTracker (juce::File file, std::optional<HeadPose> fixedPose)
    : settingsFile (std::move (file)), hasFixedPose (fixedPose.has_value()),
      packedPose (PackedHeadPose::pack (fixedPose.value_or (HeadPose {})))
{
    if (hasFixedPose)
    {
        settings = HeadTrackingSettings::load (settingsFile);
        // A head held facing front is no tracking at all, in the window too.
        receiverState = *fixedPose == HeadPose {} ? State::off : State::fixedPose;
        // Both flags are set whatever the user's settings say, so that poseForAudio() lets the
        // fixed pose through in offline renders too.
        tracking = true;
        inRenders = true;
        return;
    }

    applySettings (HeadTrackingSettings::load (settingsFile));
}

// The listener's thread calls into this object, so it must stop while the mutex and the other
// members still exist.
HeadTracker::~HeadTracker() { closeReceiver(); }

HeadTrackingSettings HeadTracker::getSettings() const
{
    const std::lock_guard<std::mutex> lock (stateMutex);
    return settings;
}

void HeadTracker::setSettings (const HeadTrackingSettings& newSettings)
{
    // The same settings again retry a port that could not be opened (another program
    // may have let it go since).
    const bool retry = newSettings.enabled && socket == nullptr && ! hasFixedPose;

    const auto current = getSettings();

    if (newSettings == current && ! retry)
        return;

    if (newSettings != current)
        newSettings.save (settingsFile);

    // The new settings are saved and reported by getSettings(), but they neither open a receiver
    // nor touch the flags set for the fixed pose.
    if (hasFixedPose)
    {
        const std::lock_guard<std::mutex> lock (stateMutex);
        settings = newSettings;
        return;
    }

    applySettings (newSettings);
}

// Runs on one thread at a time (construction, then the message thread). The receiver's
// thread is stopped and started outside the state's lock, which that thread takes.
void HeadTracker::applySettings (const HeadTrackingSettings& newSettings)
{
    HeadTrackingSettings previous;
    {
        const std::lock_guard<std::mutex> lock (stateMutex);
        previous = settings;
        settings = newSettings;
        orientation.setInverts (invertsOf (newSettings));
        inRenders = newSettings.inRenders;
        publishPose();
    }

    // A change of inversion or of inRenders alone leaves an open receiver running, along with its
    // recentred front. The last condition covers an enabled receiver that has no socket yet, or
    // whose port could not be opened.
    const bool receiverChanges = newSettings.enabled != previous.enabled || newSettings.port != previous.port
                              || (newSettings.enabled && socket == nullptr);

    if (! receiverChanges)
        return;

    closeReceiver();

    if (newSettings.enabled)
        openReceiver (newSettings.port);
}

void HeadTracker::openReceiver (int port)
{
    // A port another program holds is refused, not shared.
    auto candidate = std::make_unique<juce::DatagramSocket> (false);
    const auto binding = HeadTrackingSettings::isUsablePort (port) ? platform::bindExclusively (*candidate, port)
                                                                   : platform::PortBinding::failed;
    const bool bound = binding == platform::PortBinding::bound;

    if (bound)
    {
        socket = std::move (candidate);
        // The listener keeps a reference to the socket and starts reading at once, so the socket
        // must be in place first. Messages that arrive before the state below becomes listening
        // are dropped by handleMessage().
        listener = std::make_unique<DatagramListener> (
            *socket, [this] (const void* data, size_t size) { handleDatagram (data, size); });
    }

    const std::lock_guard<std::mutex> lock (stateMutex);
    // A new receiver starts facing front: a pose left from an earlier session means nothing.
    orientation = HeadOrientation();
    // The fresh orientation has lost its inversions, so they are set again before the pose is
    // published.
    orientation.setInverts (invertsOf (settings));
    lastMessageMs = -1.0;
    receiverState = receiverStateOf (binding);
    tracking = bound;
    publishPose();
}

void HeadTracker::closeReceiver()
{
    // The listener goes first because its thread uses the socket. Both go before the lock is
    // taken: the thread may be waiting for that lock in handleMessage(), and joining it with the
    // lock held could deadlock.
    listener.reset();
    socket.reset();

    const std::lock_guard<std::mutex> lock (stateMutex);
    receiverState = State::off;
    tracking = false;
}

void HeadTracker::recentre()
{
    const std::lock_guard<std::mutex> lock (stateMutex);
    orientation.recentre();
    publishPose();
}

HeadTracker::Status HeadTracker::getStatus() const
{
    const std::lock_guard<std::mutex> lock (stateMutex);
    Status status;
    status.state = receiverState;
    status.port = settings.port;

    // Without a message since the receiver opened, the status keeps its -1. Otherwise a message
    // 250 ms old gives 0.25.
    if (lastMessageMs >= 0.0)
        status.secondsSinceLastMessage = (juce::Time::getMillisecondCounterHiRes() - lastMessageMs) / 1000.0;

    return status;
}

HeadPose HeadTracker::getPose() const noexcept
{
    return PackedHeadPose::unpack (packedPose.load (std::memory_order_acquire));
}

std::optional<HeadPose> HeadTracker::poseForAudio (bool offlineRender) const noexcept
{
    // The flags are checked separately from the pose, so a change made meanwhile may count only
    // from the next call.
    if (! tracking.load (std::memory_order_relaxed) || (offlineRender && ! inRenders.load (std::memory_order_relaxed)))
        return std::nullopt;

    // The whole pose is one 64-bit value, so a reader never gets parts of two poses. The acquire
    // pairs with the release in publishPose().
    const auto packed = packedPose.load (std::memory_order_acquire);

    if (packed == PackedHeadPose::front)
        return std::nullopt;

    return PackedHeadPose::unpack (packed);
}

void HeadTracker::handleMessage (const juce::OSCMessage& message)
{
    const auto reading = readPoseMessage (message);

    if (! reading.has_value() || hasFixedPose)
        return;

    const std::lock_guard<std::mutex> lock (stateMutex);

    // The state is checked under the lock, so a message decoded while the receiver was closing
    // cannot move the head. A reading that apply() refuses leaves the time and the count as they
    // were.
    if (receiverState != State::listening || ! orientation.apply (*reading))
        return;

    lastMessageMs = juce::Time::getMillisecondCounterHiRes();
    ++acceptedMessages;
    publishPose();
}

// Under the state's lock.
void HeadTracker::publishPose()
{
    // Each change to the orientation must be followed by this call, since readers see only the
    // packed copy.
    if (! hasFixedPose)
        packedPose.store (PackedHeadPose::pack (orientation.current()), std::memory_order_release);
}

void HeadTracker::handleDatagram (const void* data, size_t size)
{
    // The lock is taken for each message rather than for the whole datagram, so other threads can
    // get in between.
    for (const auto& message : readOscDatagram (data, size))
        handleMessage (message);
}
} // namespace orvane
