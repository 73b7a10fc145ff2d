/*
 * Computes power-of-two FFTs in place. The constructor tabulates the twiddles and the bit-reversed
 * indices once; transform then reorders the data by the one table and runs passes of butterflies
 * that double in span, reading the other.
 */
#include "RadixTwoFft.h"

#include <cmath>
#include <utility>

namespace orvane
{
RadixTwoFft::RadixTwoFft (int order)
{
    const int n = 1 << order;
    twiddles.resize ((size_t) n / 2);
    reversed.resize ((size_t) n);

    for (int k = 0; k < n / 2; ++k)
        twiddles[(size_t) k] = std::polar (1.0, -2.0 * M_PI * k / n);

    for (int i = 0; i < n; ++i)
    {
        // With order 3, index 1 (001) gives 4 (100) and index 6 (110) gives 3 (011).
        int r = 0;

        for (int bit = 0; bit < order; ++bit)
            r |= ((i >> bit) & 1) << (order - 1 - bit);

        reversed[(size_t) i] = r;
    }
}

void RadixTwoFft::transform (std::complex<double>* data, bool inverse) const noexcept
{
    const int n = (int) reversed.size();

    // Each pair is swapped from its lower index; without the test, the second visit would swap it
    // back.
    for (int i = 0; i < n; ++i)
        if (i < reversed[(size_t) i])
            std::swap (data[i], data[reversed[(size_t) i]]);

    for (int half = 1; half < n; half *= 2)
    {
        const int stride = n / (2 * half);

        // One twiddle factor at a time, across every butterfly that uses it. Written out:
        // std::complex's product checks for infinities at every step.
        for (int k = 0; k < half; ++k)
        {
            const auto w = twiddles[(size_t) (k * stride)];
            const double wr = w.real(), wi = inverse ? -w.imag() : w.imag();

            for (int start = k; start < n; start += 2 * half)
            {
                auto& a = data[start];
                auto& b = data[start + half];
                const double tr = wr * b.real() - wi * b.imag();
                const double ti = wr * b.imag() + wi * b.real();
                b = { a.real() - tr, a.imag() - ti };
                a = { a.real() + tr, a.imag() + ti };
            }
        }
    }
}
} // namespace orvane
