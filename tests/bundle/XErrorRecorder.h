#pragma once

#include <X11/Xlib.h>

#include <mutex>
#include <set>
#include <string>
#include <vector>

// Records every X error raised while it lives instead of ignoring it, and tells apart the
// connections the test itself owns.
class XErrorRecorder
{
public:
    XErrorRecorder();
    ~XErrorRecorder();
    XErrorRecorder (const XErrorRecorder&) = delete;
    XErrorRecorder& operator= (const XErrorRecorder&) = delete;

    // The errors raised on connections other than the given ones, described.
    std::vector<std::string> errorsOutside (const std::set<Display*>& ownConnections) const;
    int errorsOn (Display* connection) const;

private:
    struct Error
    {
        Display* connection;
        std::string description;
    };

    static int record (Display*, XErrorEvent*);

    XErrorHandler previous;
    mutable std::mutex lock;
    std::vector<Error> errors;
};
