#pragma once

namespace orvane::host
{
// Sets up a program that writes files (orvane-host, orvane-hrtf-convert), first thing in
// main. A write past the size limit (ulimit -f) then fails with EFBIG and is reported as a
// full disk is, instead of raising SIGXFSZ, which ends the program and leaves its
// temporary file behind. The limit on open files is raised to the system's ceiling: each
// output waiting for the end of a run holds its locked temporary file open, and a batch
// may wait with thousands.
void prepareProcessForWriting();
} // namespace orvane::host
