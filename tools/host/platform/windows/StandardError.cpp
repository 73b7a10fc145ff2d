#include "../StandardError.h"

#include <windows.h>

namespace orvane::host::platform
{
// A console draws the escapes once asked to (Windows 10 and later), and UTF-8 only with
// that code page (chcp 65001): otherwise the bar would show as stray characters.
bool standardErrorIsTerminal()
{
    const auto console = ::GetStdHandle (STD_ERROR_HANDLE);
    DWORD mode = 0;

    if (console == INVALID_HANDLE_VALUE || ::GetConsoleMode (console, &mode) == 0)
        return false;

    const bool drawsEscapes = (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0
                           || ::SetConsoleMode (console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
    return drawsEscapes && ::GetConsoleOutputCP() == CP_UTF8;
}
} // namespace orvane::host::platform
