#pragma once

#include <cstddef>

namespace orvane::test
{
// Counts the blocking calls (mutex locks, condition waits, read-write locks) made on the
// current thread while it is alive. The test executable interposes the pthread entry
// points (LockCounter.cpp), so locks taken inside libraries are counted too.
class LockCounter
{
public:
    LockCounter() noexcept;
    LockCounter (const LockCounter&) = delete;
    LockCounter& operator= (const LockCounter&) = delete;

    std::size_t getCount() const noexcept;

private:
    std::size_t startCount;
};
} // namespace orvane::test
