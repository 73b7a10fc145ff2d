/*
 * Computes the checksum a byte at a time from a 256-entry table built at compile time.
 */
#include "Crc32.h"

#include <array>

namespace orvane
{
namespace
{
constexpr std::array<std::uint32_t, 256> makeTable() noexcept
{
    std::array<std::uint32_t, 256> table {};

    for (std::uint32_t n = 0; n < 256; ++n)
    {
        auto c = n;

        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;

        table[n] = c;
    }

    return table;
}

constexpr auto table = makeTable();
} // namespace

std::uint32_t crc32 (const void* data, std::size_t size) noexcept
{
    const auto* bytes = static_cast<const unsigned char*> (data);
    std::uint32_t c = 0xFFFFFFFFu;

    // The low byte of the running value, mixed with the input byte, picks the entry that replaces
    // eight single-bit steps. Empty input gives 0.
    for (std::size_t i = 0; i < size; ++i)
        c = table[(c ^ bytes[i]) & 0xFFu] ^ (c >> 8);

    return c ^ 0xFFFFFFFFu;
}
} // namespace orvane
