#pragma once

#include "platform/LargeBlocks.h"

#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace orvane
{
// For the prepared HRTF sets (megabytes each, written in full right after they are
// sized): new elements are left uninitialised instead of zero-filled, and the largest
// blocks come from the system's large-block allocation.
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

        if (bytes >= platform::largeBlockSize)
            return static_cast<T*> (platform::allocateLargeBlock (bytes));

        return std::allocator<T>().allocate (n);
    }

    void deallocate (T* p, size_t n) noexcept
    {
        if (n * sizeof (T) >= platform::largeBlockSize)
        {
            platform::freeLargeBlock (p);
            return;
        }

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
};

template <typename T>
using UninitialisedVector = std::vector<T, UninitialisedAllocator<T>>;
} // namespace orvane
