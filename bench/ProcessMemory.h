#pragma once

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orvane::bench
{
// The memory this process holds: heap bytes in use as glibc's allocator counts them
// (chunks in every arena plus the mmapped ones), and resident pages.
struct ProcessMemory
{
    double heapBytes = 0.0, residentBytes = 0.0;

    // Free pages go back to the system first, so that resident size follows the heap.
    static ProcessMemory now()
    {
        malloc_trim (0);
        const auto info = mallinfo2();
        return { (double) (info.uordblks + info.hblkhd), (double) residentPages() * (double) sysconf (_SC_PAGESIZE) };
    }

    // The highest resident size the process reached (VmHWM), in bytes.
    static double peakResidentBytes() { return statusField ("VmHWM:") * 1024.0; }

    // Each thread holds a stack (and may hold an allocator arena of its own).
    static int threadCount() { return (int) statusField ("Threads:"); }

private:
    // A number from /proc/self/status, 0 if it is not there.
    static double statusField (const char* name)
    {
        double value = 0.0;
        if (auto* f = std::fopen ("/proc/self/status", "r"))
        {
            char line[256];
            while (std::fgets (line, sizeof line, f) != nullptr)
                if (std::strncmp (line, name, std::strlen (name)) == 0)
                    value = std::atof (line + std::strlen (name));
            std::fclose (f);
        }
        return value;
    }

    static long residentPages()
    {
        long pages = 0, resident = 0;
        if (auto* f = std::fopen ("/proc/self/statm", "r"))
        {
            if (std::fscanf (f, "%ld %ld", &pages, &resident) != 2)
                resident = 0;
            std::fclose (f);
        }
        return resident;
    }
};
} // namespace orvane::bench
