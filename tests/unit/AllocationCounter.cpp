/*
 * Counts heap allocations and frees per thread and tracks the bytes the process holds, by
 * replacing the C allocator and the global operators new and delete. A request made with new
 * passes through allocate or allocateAligned to the replaced malloc or posix_memalign, which
 * raises the thread's count, forwards to glibc and adds the block's size to a shared atomic;
 * delete goes back through free. In a sanitized build two hooks do the per-thread counting and the
 * sanitizer reports the bytes. An AllocationCounter only remembers both thread counts at its
 * creation and subtracts them when read.
 */
#include "AllocationCounter.h"
#include "SanitizedBuild.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#if ORVANE_SANITIZED_BUILD
#include <sanitizer/allocator_interface.h>
#endif

namespace
{
// Trivial and constant-initialised, so it is safe to touch from the allocator at any time.
thread_local std::size_t allocationsOnThisThread = 0;
thread_local std::size_t freesOnThisThread = 0;
} // namespace

#if ORVANE_SANITIZED_BUILD
// A sanitizer owns the allocator: replacing malloc would bypass it. Its hooks see every
// allocation and free instead, operator new included.
namespace
{
void countAllocation (const volatile void*, std::size_t) { ++allocationsOnThisThread; }
void countFree (const volatile void* p)
{
    if (p != nullptr)
        ++freesOnThisThread;
}

// The initialiser is run for its side effect, installing the hooks during static initialisation.
// Allocations made earlier are not counted, which leaves the difference between two later readings
// intact.
[[maybe_unused]] const bool hooksInstalled = __sanitizer_install_malloc_and_free_hooks (countAllocation, countFree) != 0;
} // namespace
#else
#include <malloc.h>

namespace
{
// Every thread's allocations, in the allocator's own measure of each block.
std::atomic<std::size_t> heapBytes { 0 };

// Adds a new block to the total and hands it on, so that a call can be wrapped in one expression.
// Null from a failed request adds nothing.
void* held (void* p)
{
    if (p != nullptr)
        heapBytes.fetch_add (malloc_usable_size (p), std::memory_order_relaxed);
    return p;
}

// Must run while the block is still live, since its size is read from the allocator: free calls it
// before __libc_free. Using the same measure as held brings the total back to where it was.
void released (void* p)
{
    if (p != nullptr)
        heapBytes.fetch_sub (malloc_usable_size (p), std::memory_order_relaxed);
}

void* allocate (std::size_t size)
{
    // new must return a non-null pointer even for zero bytes, but malloc (0) may return null,
    // which orThrow would turn into bad_alloc.
    return std::malloc (size == 0 ? 1 : size);
}

void* allocateAligned (std::size_t size, std::align_val_t alignment)
{
    void* p = nullptr;
    // posix_memalign wants at least the alignment of a pointer: with 8-byte pointers a request for
    // 4 becomes 8, while 64 stays 64.
    const auto align = std::max (static_cast<std::size_t> (alignment), sizeof (void*));
    return posix_memalign (&p, align, size == 0 ? 1 : size) == 0 ? p : nullptr;
}

void* orThrow (void* p)
{
    if (p == nullptr)
        throw std::bad_alloc();

    return p;
}
} // namespace

// The C allocator is replaced too, so that allocations through malloc (JUCE's heap
// blocks, C libraries) are counted. operator new goes through it and counts once.
extern "C"
{
// glibc's own entry points; calling malloc or free from the replacements would recurse into them.
void* __libc_malloc (std::size_t);
void* __libc_calloc (std::size_t, std::size_t);
void* __libc_realloc (void*, std::size_t);
void* __libc_memalign (std::size_t, std::size_t);
void __libc_free (void*);

void free (void* p)
{
    if (p != nullptr)
        ++freesOnThisThread;
    released (p);
    __libc_free (p);
}

void* malloc (std::size_t size)
{
    ++allocationsOnThisThread;
    return held (__libc_malloc (size));
}

void* calloc (std::size_t count, std::size_t size)
{
    ++allocationsOnThisThread;
    return held (__libc_calloc (count, size));
}

void* realloc (void* p, std::size_t size)
{
    ++allocationsOnThisThread;
    // Read before the call, because p may no longer be valid after it. If a block of 24 usable
    // bytes becomes one of 104, the total loses 24 and held adds 104.
    const std::size_t before = p != nullptr ? malloc_usable_size (p) : 0;
    void* moved = __libc_realloc (p, size);
    // A null result with a size left the block in place; with none it freed it.
    if (moved != nullptr || size == 0)
        heapBytes.fetch_sub (before, std::memory_order_relaxed);
    return held (moved);
}

void* memalign (std::size_t alignment, std::size_t size)
{
    ++allocationsOnThisThread;
    return held (__libc_memalign (alignment, size));
}

void* aligned_alloc (std::size_t alignment, std::size_t size)
{
    ++allocationsOnThisThread;
    return held (__libc_memalign (alignment, size));
}

int posix_memalign (void** out, std::size_t alignment, std::size_t size)
{
    ++allocationsOnThisThread;
    void* p = held (__libc_memalign (alignment, size));
    if (p == nullptr)
        return 12; // ENOMEM
    *out = p;
    return 0;
}
}

#endif

namespace orvane::test
{
// The counts are thread-local, so a counter has to be read on the thread that created it.
AllocationCounter::AllocationCounter() noexcept
    : startCount (allocationsOnThisThread), startFreeCount (freesOnThisThread)
{
}

std::size_t AllocationCounter::getCount() const noexcept { return allocationsOnThisThread - startCount; }
std::size_t AllocationCounter::getFreeCount() const noexcept { return freesOnThisThread - startFreeCount; }

std::size_t AllocationCounter::heapBytesInUse() noexcept
{
#if ORVANE_SANITIZED_BUILD
    return __sanitizer_get_current_allocated_bytes();
#else
    return heapBytes.load (std::memory_order_relaxed);
#endif
}
} // namespace orvane::test

#if ! ORVANE_SANITIZED_BUILD
void* operator new (std::size_t size) { return orThrow (allocate (size)); }
void* operator new[] (std::size_t size) { return orThrow (allocate (size)); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { return allocate (size); }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { return allocate (size); }
void* operator new (std::size_t size, std::align_val_t a) { return orThrow (allocateAligned (size, a)); }
void* operator new[] (std::size_t size, std::align_val_t a) { return orThrow (allocateAligned (size, a)); }
void* operator new (std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return allocateAligned (size, a); }
void* operator new[] (std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return allocateAligned (size, a); }

// Every form ends in free, whatever size or alignment it is given, because aligned blocks too come
// from the C allocator.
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
#endif
