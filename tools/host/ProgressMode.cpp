/*
 * Decides from the mode, the kind of output and the elapsed time whether a progress bar is shown.
 */
#include "ProgressMode.h"

namespace orvane::host
{
namespace
{
constexpr double automaticShowsAfterSeconds = 1.0;
} // namespace

bool progressShows (ProgressMode mode, bool toTerminal, double elapsedSeconds)
{
    switch (mode)
    {
        case ProgressMode::always:    return true;
        case ProgressMode::never:     return false;
        case ProgressMode::automatic: return toTerminal && elapsedSeconds >= automaticShowsAfterSeconds;
    }
    // Reached only if mode holds a value outside the enumeration.
    return false;
}
} // namespace orvane::host
