/*
 * Collects the X errors of the whole process while a recorder exists, so that a test can ask
 * afterwards which connection they came from. Xlib calls the static handler, which reaches the
 * recorder through a file-wide pointer and appends under its lock; the queries take the same lock.
 */
#include "XErrorRecorder.h"

namespace
{
XErrorRecorder* active = nullptr;
} // namespace

XErrorRecorder::XErrorRecorder()
{
    // Set before the handler is installed, since record dereferences it without a check.
    active = this;
    previous = XSetErrorHandler (record);
}

XErrorRecorder::~XErrorRecorder()
{
    // The earlier handler goes back first, so record is no longer installed when the pointer is
    // cleared.
    XSetErrorHandler (previous);
    active = nullptr;
}

int XErrorRecorder::record (Display* connection, XErrorEvent* event)
{
    // The error's text comes from Xlib's local tables: no request goes out from here.
    char text[160] = {};
    XGetErrorText (connection, event->error_code, text, sizeof (text));
    const auto description = std::string (text) + " (request " + std::to_string (event->request_code)
                           + "." + std::to_string (event->minor_code) + ", resource "
                           + std::to_string (event->resourceid) + ")";
    const std::scoped_lock guard (active->lock);
    active->errors.push_back ({ connection, description });
    return 0;
}

std::vector<std::string> XErrorRecorder::errorsOutside (const std::set<Display*>& ownConnections) const
{
    const std::scoped_lock guard (lock);
    std::vector<std::string> result;
    for (const auto& error : errors)
        if (ownConnections.count (error.connection) == 0)
            result.push_back (error.description);
    return result;
}

int XErrorRecorder::errorsOn (Display* connection) const
{
    const std::scoped_lock guard (lock);
    int count = 0;
    for (const auto& error : errors)
        if (error.connection == connection)
            ++count;
    return count;
}
