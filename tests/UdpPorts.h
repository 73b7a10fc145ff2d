#pragma once

#include <juce_core/juce_core.h>

// A UDP port nobody held a moment ago (-1 if none could be found).
inline int freeUdpPort()
{
    juce::DatagramSocket probe (false);
    return probe.bindToPort (0) ? probe.getBoundPort() : -1;
}

// A UDP port held the way another program holds it: bound without sharing the address.
class HeldUdpPort
{
    juce::DatagramSocket socket { false };

public:
    explicit HeldUdpPort (int port) : bound (socket.setEnablePortReuse (false) && socket.bindToPort (port)) {}

    const bool bound;
};
