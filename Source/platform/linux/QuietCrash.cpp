#include "../QuietCrash.h"

namespace orvane::platform
{
// A crash here ends the process with its signal and shows nothing.
void crashWithoutDialog() {}
} // namespace orvane::platform
