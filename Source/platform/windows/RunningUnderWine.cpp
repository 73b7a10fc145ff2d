#include "../RunningUnderWine.h"

#include <windows.h>

namespace orvane::platform
{
// Wine's ntdll exports its version, which Windows' own does not.
bool runningUnderWine()
{
    const auto ntdll = ::GetModuleHandleW (L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress (ntdll, "wine_get_version") != nullptr;
}
} // namespace orvane::platform
