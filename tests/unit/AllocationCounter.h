#pragma once

#include <cstddef>

namespace orvane::test
{
// Counts heap allocations (any form of operator new, malloc, calloc, realloc and the
// aligned allocators) made on the current thread while it is alive. The test executable
// replaces the global operators and the C allocator (AllocationCounter.cpp), or, built
// with a sanitizer, installs the sanitizer's allocation hooks, so the count covers
// allocations made inside the code under test, the libraries included.
// Frees of memory (free, any operator delete) are counted apart. Counters nest: each one
// sees every allocation and free made on its thread since its creation.
class AllocationCounter
{
public:
    AllocationCounter() noexcept;
    AllocationCounter (const AllocationCounter&) = delete;
    AllocationCounter& operator= (const AllocationCounter&) = delete;

    std::size_t getCount() const noexcept;
    std::size_t getFreeCount() const noexcept;

    // What the whole process, every thread, holds on the heap now: what it asked for, not
    // the allocator's free pages or the slack of its per-thread heaps.
    static std::size_t heapBytesInUse() noexcept;

private:
    std::size_t startCount, startFreeCount;
};
} // namespace orvane::test
