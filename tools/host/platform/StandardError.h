#pragma once

namespace orvane::host::platform
{
// Whether standard error is a terminal that draws what a progress bar redraws itself with:
// a carriage return, the escape that clears the line, and UTF-8.
bool standardErrorIsTerminal();
} // namespace orvane::host::platform
