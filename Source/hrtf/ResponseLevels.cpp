#include "ResponseLevels.h"

#include "RuntimeProfileFormat.h"

#include <cmath>

namespace orvane
{
namespace
{
namespace Format = RuntimeProfileFormat;

constexpr size_t responseCount = (size_t) Format::directionCount * 2;

struct Measures
{
    double energy = 0.0;      // sum of squares
    double absoluteSum = 0.0; // sum of magnitudes: the largest gain on any signal
};

// In double precision: no finite float overflows it, while a value that is not finite
// makes both measures infinite or NaN.
Measures measure (const float* taps, size_t count) noexcept
{
    Measures m;

    for (size_t t = 0; t < count; ++t)
    {
        const double v = taps[t];
        m.energy += v * v;
        m.absoluteSum += std::abs (v);
    }

    return m;
}

double frontalPairEnergy (const float* body, size_t tapCount) noexcept
{
    const auto* left = body + Format::bodyIndex (HrtfGrid::frontalDirection, 0, 0, tapCount);
    return 0.5 * (measure (left, tapCount).energy + measure (left + tapCount, tapCount).energy);
}
} // namespace

bool ResponseLevels::withinMeasuredRange (const float* body, size_t tapCount) noexcept
{
    const double energyLimit = frontalPairEnergy (body, tapCount) * std::pow (10.0, mostAboveFrontalDb / 10.0);
    const double gainLimit = std::pow (10.0, largestGainDb / 20.0);

    for (size_t r = 0; r < responseCount; ++r)
    {
        const auto m = measure (body + r * tapCount, tapCount);

        // Written so that a NaN fails.
        if (! (m.energy <= energyLimit && m.absoluteSum <= gainLimit))
            return false;
    }

    return true;
}
} // namespace orvane
