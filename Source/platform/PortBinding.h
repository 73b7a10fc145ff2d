#pragma once

#include <juce_core/juce_core.h>

namespace orvane::platform
{
// How binding a socket to a port on every interface ended.
enum class PortBinding
{
    bound,
    inUse,      // another socket holds the port
    notAllowed, // the system keeps this program from the port
    failed      // any other reason
};

// Binds the socket to the port alone: a port another program holds is refused, not shared,
// although JUCE makes its sockets reusable.
PortBinding bindExclusively (juce::DatagramSocket& socket, int port);
} // namespace orvane::platform
