/*
 * Replaces the global operator new and delete so that allocations can be counted per thread. Each
 * operator new goes through one of two helpers that raise a thread-local total, and a counter
 * object only remembers the total at its creation and reports the growth since, so nothing is
 * registered or undone when it dies. Memory comes from malloc or posix_memalign, and free releases
 * both, which is why all the deletes have the same body.
 */
#include "AllocationCounter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace
{
// Trivial and constant-initialised, so it is safe to touch from operator new at any time.
thread_local std::size_t allocationsOnThisThread = 0;

// Counts the attempt even if it fails. A size of 0 becomes 1 because malloc (0) may return null,
// which orThrow would take for a failure.
void* allocate (std::size_t size)
{
    ++allocationsOnThisThread;
    return std::malloc (size == 0 ? 1 : size);
}

void* allocateAligned (std::size_t size, std::align_val_t alignment)
{
    ++allocationsOnThisThread;
    void* p = nullptr;
    // posix_memalign rejects alignments below sizeof (void*), so on a 64-bit platform a request
    // for 4 is raised to 8.
    const auto align = std::max (static_cast<std::size_t> (alignment), sizeof (void*));
    return posix_memalign (&p, align, size == 0 ? 1 : size) == 0 ? p : nullptr;
}

// Only the throwing forms use this; the nothrow forms hand the null on.
void* orThrow (void* p)
{
    if (p == nullptr)
        throw std::bad_alloc();

    return p;
}
} // namespace

namespace orvane::test
{
AllocationCounter::AllocationCounter() noexcept : startCount (allocationsOnThisThread) {}

// Reads the calling thread's total, so the result has meaning only on the thread that created the
// counter.
std::size_t AllocationCounter::getCount() const noexcept { return allocationsOnThisThread - startCount; }
} // namespace orvane::test

void* operator new (std::size_t size) { return orThrow (allocate (size)); }
void* operator new[] (std::size_t size) { return orThrow (allocate (size)); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { return allocate (size); }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { return allocate (size); }
void* operator new (std::size_t size, std::align_val_t a) { return orThrow (allocateAligned (size, a)); }
void* operator new[] (std::size_t size, std::align_val_t a) { return orThrow (allocateAligned (size, a)); }
void* operator new (std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return allocateAligned (size, a); }
void* operator new[] (std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return allocateAligned (size, a); }

void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }
void operator delete (void* p, const std::nothrow_t&) noexcept { std::free (p); }
void operator delete[] (void* p, const std::nothrow_t&) noexcept { std::free (p); }
void operator delete (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
void operator delete (void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free (p); }
void operator delete[] (void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free (p); }
