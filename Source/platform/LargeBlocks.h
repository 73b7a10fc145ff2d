#pragma once

#include <cstddef>

namespace orvane::platform
{
// Blocks of megabytes that are written in full right after they are allocated (the prepared
// HRTF sets). On Linux they ask for huge pages, which are mapped in a few faults instead of
// thousands. Throws std::bad_alloc when the memory is not there.
constexpr std::size_t largeBlockSize = 4 * 1024 * 1024;
void* allocateLargeBlock (std::size_t bytes);
void freeLargeBlock (void* block) noexcept;
} // namespace orvane::platform
