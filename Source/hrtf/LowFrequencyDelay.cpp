#include "LowFrequencyDelay.h"

#include <algorithm>
#include <cmath>

namespace orvane
{
namespace
{
constexpr double cutoffHz = 1500.0;

int orderFor (int taps)
{
    int order = 1;
    while ((1 << order) < 2 * taps)
        ++order;
    return order;
}
} // namespace

LowFrequencyDelay::LowFrequencyDelay (int responseTaps, double sampleRate)
    : taps (responseTaps),
      fft (orderFor (responseTaps)),
      lastBin (std::min (fft.size() / 2, (int) std::floor (cutoffHz / sampleRate * fft.size()))),
      packed ((size_t) fft.size()),
      cross ((size_t) fft.size())
{
}

int LowFrequencyDelay::interauralDelay (const float* left, const float* right)
{
    const int n = fft.size();
    std::fill (packed.begin(), packed.end(), std::complex<double> {});
    std::fill (cross.begin(), cross.end(), std::complex<double> {});

    for (int k = 0; k < taps; ++k)
        packed[(size_t) k] = { left[k], right[k] };

    fft.forward (packed.data());

    // The cross-spectrum of the two real signals packed as one, low frequencies only.
    for (int k = 0; k <= lastBin; ++k)
    {
        const auto [l, r] = separatePacked (packed.data(), n, k);
        cross[(size_t) k] = r * std::conj (l);
        cross[(size_t) ((n - k) % n)] = std::conj (cross[(size_t) k]);
    }

    fft.inverse (cross.data());

    // Lag t holds the sum of right[i + t] left[i]: positive when the right ear is later.
    const auto at = [&] (int t) { return cross[(size_t) ((t + n) % n)].real(); };
    int best = 0;

    for (int t = -taps + 1; t < taps; ++t)
        if (at (t) > at (best))
            best = t;

    return best;
}
} // namespace orvane
