#include "../PortBinding.h"

#include <winsock2.h>

namespace orvane::platform
{
namespace
{
PortBinding failureOf (int error) noexcept
{
    if (error == WSAEADDRINUSE)
        return PortBinding::inUse;

    // A port the system reserves for itself (an excluded range) or a policy forbids.
    if (error == WSAEACCES)
        return PortBinding::notAllowed;

    return PortBinding::failed;
}
} // namespace

// On Windows a socket that allows reuse may still bind to a port held by one that does not;
// SO_EXCLUSIVEADDRUSE refuses it, as Linux does for a socket without SO_REUSEADDR. Windows
// takes that option only on a socket that does not allow reuse itself, which JUCE's do.
PortBinding bindExclusively (juce::DatagramSocket& socket, int port)
{
    const auto handle = (SOCKET) socket.getRawSocketHandle();
    const BOOL no = FALSE, yes = TRUE;
    ::setsockopt (handle, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*> (&no), sizeof (no));
    ::setsockopt (handle, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*> (&yes), sizeof (yes));

    ::WSASetLastError (0);
    return socket.bindToPort (port) ? PortBinding::bound : failureOf (::WSAGetLastError());
}
} // namespace orvane::platform
