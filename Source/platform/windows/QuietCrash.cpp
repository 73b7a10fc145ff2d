#include "../QuietCrash.h"

#include <windows.h>

namespace orvane::platform
{
namespace
{
// The process ends with the exception's code, before any debugger or report is offered.
LONG WINAPI endWithTheException (EXCEPTION_POINTERS*)
{
    return EXCEPTION_EXECUTE_HANDLER;
}
} // namespace

// Without this, a crash, a missing drive or a missing library opens a dialog that keeps
// the process alive until someone clicks it. Wine starts its debugger whatever the error
// mode says; it too asks the process's own filter first.
void crashWithoutDialog()
{
    ::SetErrorMode (SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    ::SetUnhandledExceptionFilter (endWithTheException);
}
} // namespace orvane::platform
