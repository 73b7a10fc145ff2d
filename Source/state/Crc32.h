#pragma once

#include <cstddef>
#include <cstdint>

namespace orvane
{
// The CRC-32 of zlib, PNG and gzip (reflected polynomial 0xEDB88320): a cheap check that
// bytes stored in a project came back as they were written.
std::uint32_t crc32 (const void* data, std::size_t size) noexcept;
} // namespace orvane
