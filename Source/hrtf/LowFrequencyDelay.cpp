#include "LowFrequencyDelay.h"

#include "RadixTwoFft.h"

#include <cmath>
#include <complex>
#include <vector>

namespace orvane
{
namespace
{
constexpr double cutoffHz = 1500.0;
}

int lowFrequencyInterauralDelay (const float* left, const float* right, int taps, double sampleRate)
{
    int order = 1;
    while ((1 << order) < 2 * taps)
        ++order;

    const RadixTwoFft fft (order);
    const int n = fft.size();
    std::vector<std::complex<double>> packed ((size_t) n);

    for (int k = 0; k < taps; ++k)
        packed[(size_t) k] = { left[k], right[k] };

    fft.forward (packed.data());

    // The cross-spectrum of the two real signals packed as one, low frequencies only.
    std::vector<std::complex<double>> cross ((size_t) n);
    const int lastBin = (int) std::floor (cutoffHz / sampleRate * n);

    for (int k = 0; k <= lastBin && k <= n / 2; ++k)
    {
        const auto z = packed[(size_t) k], mirrored = std::conj (packed[(size_t) ((n - k) % n)]);
        const auto l = 0.5 * (z + mirrored), r = std::complex<double> (0.0, -0.5) * (z - mirrored);
        cross[(size_t) k] = r * std::conj (l);
        cross[(size_t) ((n - k) % n)] = std::conj (cross[(size_t) k]);
    }

    fft.inverse (cross.data());

    // Lag t holds the sum of right[i + t] left[i]: positive when the right ear is later.
    int best = 0;
    for (int t = -taps + 1; t < taps; ++t)
        if (cross[(size_t) ((t + n) % n)].real() > cross[(size_t) ((best + n) % n)].real())
            best = t;

    return best;
}
} // namespace orvane
