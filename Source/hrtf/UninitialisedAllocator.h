#pragma once

#include <cstdlib>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#if defined(__linux__)
 #include <sys/mman.h>
#endif

namespace orvane
{
// For the prepared HRTF sets (megabytes each, written in full right after they are
// sized): new elements are left uninitialised instead of zero-filled, and on Linux the
// largest blocks ask for huge pages, which are mapped in a few faults instead of
// thousands.
template <typename T>
struct UninitialisedAllocator
{
    using value_type = T;

    UninitialisedAllocator() = default;

    template <typename U>
    UninitialisedAllocator (const UninitialisedAllocator<U>&) noexcept
    {
    }

    T* allocate (size_t n)
    {
        const size_t bytes = n * sizeof (T);

#if defined(__linux__)
        if (bytes >= 2 * hugePage)
        {
            const size_t rounded = (bytes + hugePage - 1) / hugePage * hugePage;

            if (void* p = std::aligned_alloc (hugePage, rounded))
            {
                madvise (p, rounded, MADV_HUGEPAGE);
                return static_cast<T*> (p);
            }

            throw std::bad_alloc();
        }
#endif

        return std::allocator<T>().allocate (n);
    }

    void deallocate (T* p, size_t n) noexcept
    {
#if defined(__linux__)
        if (n * sizeof (T) >= 2 * hugePage)
        {
            std::free (p);
            return;
        }
#endif

        std::allocator<T>().deallocate (p, n);
    }

    template <typename U>
    void construct (U* p) noexcept
    {
        ::new (static_cast<void*> (p)) U;
    }

    template <typename U, typename... Args>
    void construct (U* p, Args&&... args)
    {
        ::new (static_cast<void*> (p)) U (std::forward<Args> (args)...);
    }

    template <typename U>
    bool operator== (const UninitialisedAllocator<U>&) const noexcept
    {
        return true;
    }

    template <typename U>
    bool operator!= (const UninitialisedAllocator<U>&) const noexcept
    {
        return false;
    }

private:
    static constexpr size_t hugePage = 2 * 1024 * 1024;
};

template <typename T>
using UninitialisedVector = std::vector<T, UninitialisedAllocator<T>>;
} // namespace orvane
