/*
 * Allocates blocks aligned to and sized in whole huge pages.
 */
#include "../LargeBlocks.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace orvane::platform
{
namespace
{
constexpr std::size_t hugePage = 2 * 1024 * 1024;
}

void* allocateLargeBlock (std::size_t bytes)
{
    // Rounds up to a multiple of the alignment: 3 MiB becomes 4 MiB.
    const std::size_t rounded = (bytes + hugePage - 1) / hugePage * hugePage;
    void* block = std::aligned_alloc (hugePage, rounded);

    if (block == nullptr)
        throw std::bad_alloc();

    // Only a hint, so its result is ignored.
    madvise (block, rounded, MADV_HUGEPAGE);
    return block;
}

void freeLargeBlock (void* block) noexcept
{
    std::free (block);
}
} // namespace orvane::platform
