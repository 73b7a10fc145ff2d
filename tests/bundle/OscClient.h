#pragma once

#include "OscPacket.h"
#include "UdpPorts.h"

#include <juce_core/juce_core.h>

// What the head tracking tests send with: liblo's oscsend, as a user's tracker script
// would, and a raw UDP socket for the packets no client sends.
namespace orvane::test::oscclient
{
// The loopback address: "localhost" may name ::1 first, which an IPv4 receiver never hears.
inline const juce::String loopback = "127.0.0.1";

inline bool oscsendInstalled()
{
    juce::StringArray folders;
    folders.addTokens (juce::SystemStats::getEnvironmentVariable ("PATH", {}), ":", {});

    for (const auto& folder : folders)
        if (juce::File (folder).getChildFile ("oscsend").existsAsFile())
            return true;

    return false;
}

// Runs `oscsend 127.0.0.1 PORT ADDRESS TYPES VALUES...`; its exit code, or -1 when it
// could not run or did not end within ten seconds.
inline int oscsend (int port, const juce::StringArray& message)
{
    juce::StringArray command { "oscsend", loopback, juce::String (port) };
    command.addArray (message);
    juce::ChildProcess process;

    if (! process.start (command) || ! process.waitForProcessToFinish (10000))
        return -1;

    return (int) process.getExitCode();
}

// Sends bytes as one datagram, whatever they hold.
class RawSender
{
public:
    explicit RawSender (int portToSendTo) : port (portToSendTo) {}

    bool send (const void* data, size_t size)
    {
        return socket.write (loopback, port, data, (int) size) == (int) size;
    }

    bool send (const OscPacket& packet) { return send (packet.data(), packet.size()); }

private:
    juce::DatagramSocket socket { false };
    int port;
};
} // namespace orvane::test::oscclient
