/*
 * Finds a response's arrival in two stages: the first sample at a tenth of the peak, then a walk
 * along the interpolated waveform from up to two samples earlier, placing the crossing between two
 * steps.
 */
#include "ResponseOnset.h"

#include "FractionalDelayKernel.h"

#include <algorithm>
#include <cmath>

namespace orvane
{
namespace
{
constexpr float thresholdOfPeak = 0.1f; // -20 dB
constexpr int stepsPerSample = 16;
// Between samples the waveform may cross before the first sample that does.
constexpr int samplesSearchedBefore = 2;
} // namespace

float onsetOf (const float* response, int taps) noexcept
{
    float peak = 0.0f;

    for (int k = 0; k < taps; ++k)
        peak = std::max (peak, std::abs (response[k]));

    // Past this test some sample reaches the threshold, so the scan below ends without checking
    // taps.
    if (! (peak > 0.0f))
        return 0.0f;

    const float threshold = thresholdOfPeak * peak;
    int first = 0;

    while (std::abs (response[first]) < threshold)
        ++first;

    double previousPosition = std::max (0, first - samplesSearchedBefore);
    float previous = std::abs (FractionalDelayKernel::valueAt (response, taps, previousPosition));

    if (previous >= threshold)
        return (float) previousPosition;

    for (int step = 1; step <= samplesSearchedBefore * stepsPerSample; ++step)
    {
        const double position = previousPosition + 1.0 / stepsPerSample;
        const float value = std::abs (FractionalDelayKernel::valueAt (response, taps, position));

        // With threshold 0.1, previous 0.06 and value 0.14 the crossing lies half a step, 1/32 of
        // a sample, past previousPosition.
        if (value >= threshold)
            return (float) (previousPosition + (threshold - previous) / (value - previous) / stepsPerSample);

        previousPosition = position;
        previous = value;
    }

    return (float) first;
}
} // namespace orvane
