/*
 * Computes a short windowed-sinc filter for one fraction of a sample and puts it to two uses: a
 * table with one row per phase, and a direct reading of a signal between its samples. Both go
 * through coefficients, which scales its taps to sum to 1.
 */
#include "FractionalDelayKernel.h"

#include <cmath>
#include <vector>

namespace orvane::FractionalDelayKernel
{
namespace
{
constexpr double kaiserBeta = 3.0;
constexpr double halfWidth = taps / 2;

// The modified Bessel function of order 0, by its power series.
double besselI0 (double x) noexcept
{
    const double quarterSquare = x * x / 4.0;
    double term = 1.0, sum = 1.0;

    for (int k = 1; k < 30 && term > sum * 1.0e-12; ++k)
    {
        // Each term comes from the one before, so (x^2 / 4)^k / (k!)^2 needs no factorial.
        term *= quarterSquare / (double) (k * k);
        sum += term;
    }

    return sum;
}

double kaiser (double x) noexcept
{
    const double r = x / halfWidth;
    return r >= 1.0 || r <= -1.0 ? 0.0 : besselI0 (kaiserBeta * std::sqrt (1.0 - r * r)) / besselI0 (kaiserBeta);
}
} // namespace

void coefficients (double fraction, float* c) noexcept
{
    // Written as a negation so that NaN lands here too; past it, k - fraction is never 0 and can
    // be divided by.
    if (! (fraction > 1.0e-9 && fraction < 1.0))
    {
        for (int j = 0; j < taps; ++j)
            c[j] = j == lead ? 1.0f : 0.0f;

        return;
    }

    // sin (pi (k - f)) = -(-1)^k sin (pi f): one sine for every tap.
    const double sine = std::sin (M_PI * fraction);
    double weights[taps], sum = 0.0;

    for (int j = 0; j < taps; ++j)
    {
        const int k = j - lead;
        const double x = (double) k - fraction;
        const double sinc = (k % 2 == 0 ? -sine : sine) / (M_PI * x);
        weights[j] = sinc * kaiser (x);
        sum += weights[j];
    }

    // Dividing by the sum keeps a constant signal at its level although the sinc is cut short.
    for (int j = 0; j < taps; ++j)
        c[j] = (float) (weights[j] / sum);
}

const float* table()
{
    static const std::vector<float> rows = [] {
        std::vector<float> r ((size_t) phases * taps);

        for (int k = 0; k < phases; ++k)
            coefficients ((double) k / phases, r.data() + (size_t) k * taps);

        return r;
    }();

    return rows.data();
}

float valueAt (const float* x, int count, double position) noexcept
{
    const double whole = std::floor (position);
    const int m = (int) whole;

    if (position == whole)
        return m >= 0 && m < count ? x[m] : 0.0f;

    // x at m + u is x delayed by 1 - u, read at m + 1.
    float c[taps];
    coefficients (1.0 - (position - whole), c);
    double sum = 0.0;

    for (int j = 0; j < taps; ++j)
    {
        // Position 3.25 gives m = 3 and fraction 0.75, so i runs from 9 down to -2.
        const int i = m + 1 - j + lead;

        if (i >= 0 && i < count)
            sum += (double) c[j] * x[i];
    }

    return (float) sum;
}
} // namespace orvane::FractionalDelayKernel
