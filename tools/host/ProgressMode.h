#pragma once

namespace orvane::host
{
// When a render shows its progress bar on standard error: automatically (only in a
// terminal, and only once the work has taken longer than a second, so that quick renders
// and pipes stay clean), always (for logs of long batches) or never.
enum class ProgressMode
{
    automatic,
    always,
    never
};

// Whether the bar shows after elapsedSeconds of work, standard error being a terminal or not.
bool progressShows (ProgressMode mode, bool toTerminal, double elapsedSeconds);
} // namespace orvane::host
