/*
 * Tells whether standard error goes to a terminal.
 */
#include "../StandardError.h"

#include <unistd.h>

namespace orvane::host::platform
{
bool standardErrorIsTerminal()
{
    return ::isatty (STDERR_FILENO) != 0;
}
} // namespace orvane::host::platform
