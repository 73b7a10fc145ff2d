// Compiled once per instruction set by Highway, without floating-point contraction, so
// that the vectorised loops round exactly as the plain per-tap arithmetic.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "hrtf/CatmullRomResampler.cpp"
#include <hwy/foreach_target.h>

#include <hwy/highway.h>

#include "hrtf/CatmullRomResampler.h"

#include <algorithm>
#include <cmath>

HWY_BEFORE_NAMESPACE();
namespace orvane
{
namespace HWY_NAMESPACE
{
namespace hn = hwy::HWY_NAMESPACE;

// Plain loops, vectorised by the compiler for each target. The cubic's coefficients
// depend only on the source tap an output falls after: they are worked out once per
// source tap (contiguous, so that pass vectorises), then each output tap evaluates
// ((k3 t + k2) t + k1) t + p1 with its own fraction t, times the gain.
void resampleTaps (const float* source, int sourceTaps, const std::int32_t* at, const float* fraction,
                   int interpolated, int total, float gain, float* coefficients, float* out)
{
    const int n = sourceTaps;
    float* k3 = coefficients;
    float* k2 = k3 + n;
    float* k1 = k2 + n;
    const auto tap = [source, n] (int i) { return source[std::clamp (i, 0, n - 1)]; };

    const auto coefficientsAt = [&] (int o, float p0, float p1, float p2, float p3) {
        k3[o] = -0.5f * p0 + 1.5f * p1 - 1.5f * p2 + 0.5f * p3;
        k2[o] = p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3;
        k1[o] = 0.5f * (p2 - p0);
    };

    // Interior taps read their neighbours directly; the ends clamp.
    for (int o = 1; o + 2 < n; ++o)
        coefficientsAt (o, source[o - 1], source[o], source[o + 1], source[o + 2]);

    for (const int o : { 0, n - 2, n - 1 })
        if (o >= 0 && (o == 0 || o + 2 >= n))
            coefficientsAt (o, tap (o - 1), tap (o), tap (o + 1), tap (o + 2));

    for (int j = 0; j < interpolated; ++j)
    {
        const int o = at[j];
        const float t = fraction[j];
        out[j] = gain * (((k3[o] * t + k2[o]) * t + k1[o]) * t + source[o]);
    }

    std::fill (out + interpolated, out + total, 0.0f);
}
} // namespace HWY_NAMESPACE
} // namespace orvane
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace orvane
{
HWY_EXPORT (resampleTaps);

// Positions are j * sourceRate / hostRate, one rounding from the exact ratio, so equal or
// power-of-two related rates land exactly on source taps.
CatmullRomResampler::CatmullRomResampler (int sourceTapCount, int outTaps, double sourceRate, double hostRate)
    : sourceTaps (sourceTapCount), outputTaps (outTaps), gain ((float) (sourceRate / hostRate))
{
    for (int j = 0; j < outTaps; ++j)
    {
        const double pos = (double) j * sourceRate / hostRate;

        // At and beyond the last source tap there is nothing to interpolate towards.
        if (pos >= (double) (sourceTapCount - 1))
            break;

        const auto o = (long) std::floor (pos);
        at.push_back ((std::int32_t) o);
        fraction.push_back ((float) (pos - (double) o));
    }

    interpolatedTaps = (int) fraction.size();
    coefficients.resize (3 * (size_t) sourceTaps);
}

void CatmullRomResampler::resample (const float* source, float* out)
{
    HWY_DYNAMIC_DISPATCH (resampleTaps) (source, sourceTaps, at.data(), fraction.data(), interpolatedTaps, outputTaps,
                                         gain, coefficients.data(), out);
}
} // namespace orvane
#endif
