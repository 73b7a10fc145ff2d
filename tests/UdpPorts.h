#pragma once

#include <juce_core/juce_core.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A UDP port nobody held a moment ago (-1 if none could be found).
inline int freeUdpPort()
{
    juce::DatagramSocket probe (false);
    return probe.bindToPort (0) ? probe.getBoundPort() : -1;
}

// A UDP port held the way another program holds it: bound without sharing the address.
class HeldUdpPort
{
public:
    explicit HeldUdpPort (int port) : handle (socket (AF_INET, SOCK_DGRAM, 0))
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons ((uint16_t) port);
        address.sin_addr.s_addr = htonl (INADDR_ANY);
        bound = bind (handle, reinterpret_cast<sockaddr*> (&address), sizeof (address)) == 0;
    }
    ~HeldUdpPort() { close (handle); }
    HeldUdpPort (const HeldUdpPort&) = delete;
    HeldUdpPort& operator= (const HeldUdpPort&) = delete;

    bool bound = false;

private:
    int handle;
};
