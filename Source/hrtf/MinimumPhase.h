#pragma once

#include "RadixTwoFft.h"

#include <complex>
#include <vector>

namespace orvane
{
// Minimum-phase responses with the magnitudes of given ones, by the real cepstrum: all of
// their energy starts at tap 0, so two such responses add without the comb filtering of two
// arrivals at different times. Responses go in pairs, the two as the real and imaginary
// parts of one transform. One instance per thread; it keeps its buffers.
class MinimumPhase
{
public:
    // For responses of up to taps values.
    explicit MinimumPhase (int taps);

    // Replaces first and second, taps values each, by their minimum-phase forms.
    void transformPair (float* first, float* second, int taps);

private:
    using Complex = std::complex<double>;

    // The spectra of the two real signals packed in `spectrum`, given to `each` as (first's
    // value, second's value); `each` returns the two new values, packed back in their place.
    template <typename Each>
    void separateAndRepack (Each&& each);

    RadixTwoFft fft;
    std::vector<Complex> spectrum, repacked;
};
} // namespace orvane
