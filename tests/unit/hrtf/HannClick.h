#pragma once

#include <cmath>
#include <vector>

namespace orvane::test
{
// A click with almost all of its energy below 2 / width of the sampling rate: one period of
// a raised cosine, width samples long, 1 at its centre. Its value at any time is known.
inline double hannClick (double t, double width)
{
    return std::abs (t) >= width / 2 ? 0.0 : 0.5 * (1.0 + std::cos (2.0 * M_PI * t / width));
}

// taps samples of amplitude times the click centred at `centre` (a fraction of a sample allowed).
inline std::vector<float> sampledClick (int taps, double centre, double width, double amplitude = 1.0)
{
    std::vector<float> x ((size_t) taps);

    for (int n = 0; n < taps; ++n)
        x[(size_t) n] = (float) (amplitude * hannClick (n - centre, width));

    return x;
}
} // namespace orvane::test
