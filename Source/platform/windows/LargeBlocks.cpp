#include "../LargeBlocks.h"

#include <malloc.h>
#include <new>

namespace orvane::platform
{
namespace
{
// Large pages need a privilege users do not have; the alignment keeps the blocks' layout.
constexpr std::size_t alignment = 2 * 1024 * 1024;
}

void* allocateLargeBlock (std::size_t bytes)
{
    void* block = _aligned_malloc (bytes, alignment);

    if (block == nullptr)
        throw std::bad_alloc();

    return block;
}

void freeLargeBlock (void* block) noexcept
{
    _aligned_free (block);
}
} // namespace orvane::platform
