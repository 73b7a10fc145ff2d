#include "../../WritingProcess.h"

namespace orvane::host
{
// Windows raises no signal for a write past a limit, and has no limit on a process's open
// files below the system's to raise.
void prepareProcessForWriting() {}
} // namespace orvane::host
