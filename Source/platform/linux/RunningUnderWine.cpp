/*
 * Answers the Wine question with a constant no on Linux.
 */
#include "../RunningUnderWine.h"

namespace orvane::platform
{
bool runningUnderWine()
{
    return false;
}
} // namespace orvane::platform
