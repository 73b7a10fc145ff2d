#pragma once

#include <cmath>

namespace orvane
{
// std::fmod (elapsed, cycle) for the non-negative elapsed times of one block, with the
// same result but without fmod's cost on every sample. A whole number of cycles just
// before the block's first time is found once, checked to be exact in double precision,
// and taken off each time (exactly: the two are within a factor of two of each other).
class CycleWrap
{
public:
    void beginBlock (double firstElapsed, double cycleLength) noexcept
    {
        cycle = cycleLength;
        baseValid = false;

        if (! (firstElapsed >= 2.0 * cycle && std::isfinite (firstElapsed) && cycle > 0.0))
            return;

        const double remainder = std::fmod (firstElapsed, cycle);
        base = firstElapsed - remainder;
        baseValid = base >= cycle && firstElapsed - base == remainder;
    }

    double operator() (double elapsed) const noexcept
    {
        if (elapsed < cycle)
            return elapsed;

        if (elapsed < 2.0 * cycle)
            return elapsed - cycle;

        if (baseValid && elapsed >= base && elapsed <= 2.0 * base)
        {
            const double d = elapsed - base;

            if (d < cycle)
                return d;

            if (d < 2.0 * cycle)
                return d - cycle;
        }

        return std::fmod (elapsed, cycle);
    }

    // What operator() uses, for vector code that gives the same results: elapsed times
    // below two cycles, or within base .. 2 base and below base + 2 cycles, need no fmod.
    struct Window
    {
        double cycle, base;
        bool baseValid;
    };

    Window window() const noexcept { return { cycle, base, baseValid }; }

private:
    double cycle = 1.0, base = 0.0;
    bool baseValid = false;
};
} // namespace orvane
