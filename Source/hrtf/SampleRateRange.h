#pragma once

namespace orvane
{
// The sample rates Orvane works at, as a host's rate and as a SOFA file's own.
struct SampleRateRange
{
    static constexpr double lowest = 8000.0;
    static constexpr double highest = 384000.0;

    static constexpr bool contains (double rate) noexcept { return rate >= lowest && rate <= highest; }
};
} // namespace orvane
