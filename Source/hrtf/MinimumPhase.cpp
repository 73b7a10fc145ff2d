#include "MinimumPhase.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvane
{
namespace
{
// Four times the response or more: the cepstrum's aliasing stays far below the responses' detail.
constexpr int paddingFactor = 4;
constexpr int smallestOrder = 10;
// Notches deeper than this below the peak are filled: their logarithm would dominate.
constexpr double magnitudeFloor = 1.0e-5;
const std::complex<double> i { 0.0, 1.0 };

int orderFor (int taps)
{
    int order = smallestOrder;

    while ((1 << order) < paddingFactor * taps)
        ++order;

    return order;
}

double peakPowerOf (const std::vector<std::complex<double>>& spectrum, bool imaginaryPart)
{
    double peak = 0.0;

    for (const auto& v : spectrum)
        peak = std::max (peak, imaginaryPart ? v.imag() : v.real());

    return peak;
}
} // namespace

MinimumPhase::MinimumPhase (int taps)
    : fft (orderFor (taps)), spectrum ((size_t) fft.size()), repacked ((size_t) fft.size())
{
}

template <typename Each>
void MinimumPhase::separateAndRepack (Each&& each)
{
    const int n = fft.size();

    // Real signals have symmetric spectra, and so have the results: the upper half of each
    // is the conjugate of the lower.
    for (int k = 0; k <= n / 2; ++k)
    {
        const auto [a, b] = separatePacked (spectrum.data(), n, k);
        const auto [first, second] = each (a, b);
        repacked[(size_t) k] = first + i * second;
        repacked[(size_t) ((n - k) % n)] = std::conj (first) + i * std::conj (second);
    }

    std::swap (spectrum, repacked);
}

void MinimumPhase::transformPair (float* first, float* second, int taps)
{
    const int n = fft.size();
    const int used = std::min (taps, n);
    std::fill (spectrum.begin(), spectrum.end(), Complex {});

    for (int k = 0; k < used; ++k)
        spectrum[(size_t) k] = { first[k], second[k] };

    fft.forward (spectrum.data());

    // The powers first, for each signal's peak.
    separateAndRepack ([] (Complex a, Complex b) { return std::pair { Complex (std::norm (a)), Complex (std::norm (b)) }; });
    const double floorFirst = peakPowerOf (spectrum, false) * magnitudeFloor * magnitudeFloor;
    const double floorSecond = peakPowerOf (spectrum, true) * magnitudeFloor * magnitudeFloor;

    // Log magnitudes are real and even, so their cepstra are real: one packed transform.
    for (int k = 0; k <= n / 2; ++k)
        spectrum[(size_t) k] = spectrum[(size_t) ((n - k) % n)] = {
            0.5 * std::log (std::max (spectrum[(size_t) k].real(), floorFirst)),
            0.5 * std::log (std::max (spectrum[(size_t) k].imag(), floorSecond))
        };

    fft.inverse (spectrum.data());

    // Each cepstrum folded onto its causal half.
    for (int k = 0; k < n; ++k)
    {
        const double weight = k == 0 || k == n / 2 ? 1.0 : (k < n / 2 ? 2.0 : 0.0);
        spectrum[(size_t) k] *= weight / n;
    }

    fft.forward (spectrum.data());
    separateAndRepack ([] (Complex a, Complex b) {
        return std::pair { std::polar (std::exp (a.real()), a.imag()), std::polar (std::exp (b.real()), b.imag()) };
    });
    fft.inverse (spectrum.data());

    const bool silentFirst = floorFirst <= 0.0, silentSecond = floorSecond <= 0.0;

    for (int k = 0; k < taps; ++k)
    {
        first[k] = silentFirst || k >= n ? 0.0f : (float) (spectrum[(size_t) k].real() / n);
        second[k] = silentSecond || k >= n ? 0.0f : (float) (spectrum[(size_t) k].imag() / n);
    }
}
} // namespace orvane
