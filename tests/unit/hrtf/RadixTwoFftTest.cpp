#include "hrtf/RadixTwoFft.h"
#include "support/TestNoise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <vector>

// The transform against spectra known in closed form: X[k] = sum over t of x[t] e^(-2 pi i k t / n).

namespace
{
using orvane::RadixTwoFft;
using Complex = std::complex<double>;

Complex unitAt (double turns) { return std::polar (1.0, 2.0 * M_PI * turns); }

struct KnownPair
{
    const char* what;
    std::function<Complex (int t, int n)> signal;
    std::function<Complex (int k, int n)> spectrum;
};

const KnownPair knownPairs[] = {
    { "an impulse at 0 is flat", [] (int t, int) { return Complex (t == 0); }, [] (int, int) { return Complex (1.0); } },
    { "an impulse at 1 turns once across the bins", [] (int t, int) { return Complex (t == 1); },
      [] (int k, int n) { return unitAt (-(double) k / n); } },
    { "a constant is all at bin 0", [] (int, int) { return Complex (0.5); },
      [] (int k, int n) { return Complex (k == 0 ? 0.5 * n : 0.0); } },
    { "an exponential at bin 1 is all there", [] (int t, int n) { return unitAt ((double) t / n); },
      [] (int k, int n) { return Complex (k == 1 ? n : 0.0); } },
    { "a cosine at bin n/4 splits between n/4 and 3n/4",
      [] (int t, int n) { return Complex (std::cos (2.0 * M_PI * (n / 4) * t / n)); },
      [] (int k, int n) { return Complex (k == n / 4 || k == n - n / 4 ? 0.5 * n : 0.0); } },
    { "alternating signs are all at the Nyquist bin", [] (int t, int) { return Complex (t % 2 == 0 ? 1.0 : -1.0); },
      [] (int k, int n) { return Complex (k == n / 2 ? n : 0.0); } },
};

class RadixTwoFftKnownPair : public testing::TestWithParam<std::tuple<int, int>>
{
};

// Forward gives the spectrum; the inverse, not scaled, gives n times the signal back.
TEST_P (RadixTwoFftKnownPair, TransformsBothWays)
{
    const auto [order, index] = GetParam();
    const auto& pair = knownPairs[index];
    SCOPED_TRACE (pair.what);
    const RadixTwoFft fft (order);
    const int n = 1 << order;
    ASSERT_EQ (fft.size(), n);

    std::vector<Complex> data ((size_t) n);
    for (int t = 0; t < n; ++t)
        data[(size_t) t] = pair.signal (t, n);

    fft.forward (data.data());
    for (int k = 0; k < n; ++k)
        EXPECT_LT (std::abs (data[(size_t) k] - pair.spectrum (k, n)), 1.0e-12 * n) << "bin " << k;

    for (int k = 0; k < n; ++k)
        data[(size_t) k] = pair.spectrum (k, n);

    fft.inverse (data.data());
    for (int t = 0; t < n; ++t)
        EXPECT_LT (std::abs (data[(size_t) t] - (double) n * pair.signal (t, n)), 1.0e-12 * n * n) << "sample " << t;
}

INSTANTIATE_TEST_SUITE_P (SizesFrom4To1024, RadixTwoFftKnownPair,
                          testing::Combine (testing::Values (2, 3, 6, 10),
                                            testing::Range (0, (int) std::size (knownPairs))));

std::vector<Complex> complexNoise (int n, std::uint32_t seed)
{
    orvane::test::TestNoise noise (seed);
    std::vector<Complex> x ((size_t) n);
    for (auto& v : x)
        v = { noise.next(), noise.next() };
    return x;
}

// Any signal: the sum written out, and the energy n times the signal's.
TEST (RadixTwoFft, NoiseMatchesTheDirectSumAndKeepsItsEnergy)
{
    for (const int order : { 1, 4, 7 })
    {
        SCOPED_TRACE ("order " + std::to_string (order));
        const int n = 1 << order;
        const auto x = complexNoise (n, (std::uint32_t) order);
        auto spectrum = x;
        RadixTwoFft (order).forward (spectrum.data());

        double signalEnergy = 0.0, spectrumEnergy = 0.0;

        for (int k = 0; k < n; ++k)
        {
            Complex direct;
            for (int t = 0; t < n; ++t)
                direct += x[(size_t) t] * unitAt (-(double) k * t / n);

            EXPECT_LT (std::abs (spectrum[(size_t) k] - direct), 1.0e-10 * n) << "bin " << k;
            signalEnergy += std::norm (x[(size_t) k]);
            spectrumEnergy += std::norm (spectrum[(size_t) k]);
        }

        EXPECT_NEAR (spectrumEnergy / (n * signalEnergy), 1.0, 1.0e-12);
    }
}

// Two real signals in one transform come apart into their own spectra: a cosine at bin 3
// as the real part, an impulse at 2 as the imaginary.
TEST (RadixTwoFft, SeparatesTwoPackedRealSpectra)
{
    constexpr int order = 5, n = 1 << order;
    std::vector<Complex> packed ((size_t) n);
    for (int t = 0; t < n; ++t)
        packed[(size_t) t] = { std::cos (2.0 * M_PI * 3 * t / n), t == 2 ? 1.0 : 0.0 };

    RadixTwoFft (order).forward (packed.data());

    for (int k = 0; k < n; ++k)
    {
        const auto [cosine, impulse] = orvane::separatePacked (packed.data(), n, k);
        EXPECT_LT (std::abs (cosine - Complex (k == 3 || k == n - 3 ? 0.5 * n : 0.0)), 1.0e-12 * n) << "bin " << k;
        EXPECT_LT (std::abs (impulse - unitAt (-2.0 * k / n)), 1.0e-12 * n) << "bin " << k;
    }
}
} // namespace
