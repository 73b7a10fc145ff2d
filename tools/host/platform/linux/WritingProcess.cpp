/*
 * Keeps an oversized write from ending the process and raises its limit on open files.
 */
#include "../../WritingProcess.h"

#include <csignal>
#include <sys/resource.h>

namespace orvane::host
{
void prepareProcessForWriting()
{
    // With the signal ignored, a write past the file size limit fails with EFBIG.
    std::signal (SIGXFSZ, SIG_IGN);

    rlimit files {};
    if (::getrlimit (RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max)
    {
        files.rlim_cur = files.rlim_max;
        ::setrlimit (RLIMIT_NOFILE, &files);
    }
}
} // namespace orvane::host
