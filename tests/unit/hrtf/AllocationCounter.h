#pragma once

#include <cstddef>

namespace orvane::test
{
// Counts calls to any form of operator new made on the current thread while it is alive.
// The test executable replaces the global operators (AllocationCounter.cpp), so the count
// covers allocations made inside the code under test, the standard library included.
// Counters nest: each one sees every allocation made on its thread since its creation.
class AllocationCounter
{
public:
    AllocationCounter() noexcept;
    AllocationCounter (const AllocationCounter&) = delete;
    AllocationCounter& operator= (const AllocationCounter&) = delete;

    std::size_t getCount() const noexcept;

private:
    std::size_t startCount;
};
} // namespace orvane::test
