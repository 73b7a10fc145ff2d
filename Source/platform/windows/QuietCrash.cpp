#include "../QuietCrash.h"

#include <windows.h>

namespace orvane::platform
{
// Without this, a crash, a missing drive or a missing library opens a dialog that keeps
// the process alive until someone clicks it.
void crashWithoutDialog()
{
    ::SetErrorMode (SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
}
} // namespace orvane::platform
