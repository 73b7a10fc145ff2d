#pragma once

#include <cstdint>

namespace orvane
{
// The most a SOFA import takes in; the refusals' texts quote the same numbers.
struct SofaImportLimits
{
    static constexpr std::int64_t bytesPerMiB = 1024 * 1024;
    static constexpr std::int64_t largestFileMiB = 512;
    static constexpr std::int64_t largestFileBytes = largestFileMiB * bytesPerMiB;

    // Taps of a response, as the file holds it and once resampled.
    static constexpr unsigned longestResponse = 8192;
};
} // namespace orvane
