#pragma once

#include "RadixTwoFft.h"

#include <complex>
#include <vector>

namespace orvane
{
// How much later the right response of a pair arrives than the left below 1.5 kHz, in
// samples: the peak of their low-passed cross-correlation, to the nearest sample. The
// interaural delay hearing follows at low frequencies. One instance per thread, off the
// audio thread; it keeps its buffers.
class LowFrequencyDelay
{
public:
    LowFrequencyDelay (int taps, double sampleRate);

    int interauralDelay (const float* left, const float* right);

private:
    int taps;
    RadixTwoFft fft;
    int lastBin;
    std::vector<std::complex<double>> packed, cross;
};
} // namespace orvane
