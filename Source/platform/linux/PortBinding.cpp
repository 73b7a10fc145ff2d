#include "../PortBinding.h"

#include <cerrno>
#include <sys/socket.h>

namespace orvane::platform
{
namespace
{
PortBinding failureOf (int error) noexcept
{
    if (error == EADDRINUSE)
        return PortBinding::inUse;

    if (error == EACCES || error == EPERM)
        return PortBinding::notAllowed;

    return PortBinding::failed;
}
} // namespace

// Without SO_REUSEADDR the kernel refuses a port another socket is bound to.
PortBinding bindExclusively (juce::DatagramSocket& socket, int port)
{
    const int no = 0;
    ::setsockopt (socket.getRawSocketHandle(), SOL_SOCKET, SO_REUSEADDR, &no, sizeof (no));

    errno = 0;
    return socket.bindToPort (port) ? PortBinding::bound : failureOf (errno);
}
} // namespace orvane::platform
