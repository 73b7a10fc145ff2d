#include "AlignedResponses.h"

#include "HrtfGrid.h"
#include "LowFrequencyDelay.h"
#include "MinimumPhase.h"
#include "ResponseOnset.h"
#include "RuntimeProfileFormat.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvane
{
namespace
{
constexpr int ears = 2;

// The lag, in samples, at which `shape` best matches `response` (their cross-correlation's
// peak, refined between samples by a parabola).
double bestLag (const float* response, const float* shape, int taps)
{
    const auto correlation = [&] (int lag) {
        double sum = 0.0;
        for (int k = lag; k < taps; ++k)
            sum += (double) response[k] * shape[k - lag];
        return sum;
    };

    int best = 0;
    double bestValue = correlation (0);

    for (int lag = 1; lag < taps; ++lag)
        if (const double v = correlation (lag); v > bestValue)
            best = lag, bestValue = v;

    if (best == 0 || best == taps - 1)
        return best;

    const double before = correlation (best - 1), after = correlation (best + 1);
    const double curvature = before - 2.0 * bestValue + after;
    return curvature < 0.0 ? best + 0.5 * (before - after) / curvature : best;
}

// The interaural delay each pair of onsets tells (right minus left).
float onsetDelay (const std::vector<float>& onsets, size_t direction)
{
    return onsets[direction * ears + 1] - onsets[direction * ears];
}

// At ear level, to the sides (60 to 120 degrees either way), where the delays are largest:
// the onsets' interaural delays against the low frequencies', within 40 %. (The onsets'
// are shorter, about four fifths, as the ears' delays are at high frequencies.)
bool onsetsTellTheInterauralDelays (const std::vector<float>& onsets, const std::vector<int>& lowFrequencyDelays)
{
    constexpr double tolerance = 0.4;
    double fromOnsets = 0.0, fromLowFrequencies = 0.0;

    for (const int column : { 6, 7, 8, 9, 10, 11, 12, 24, 25, 26, 27, 28, 29, 30 })
    {
        const auto direction = HrtfGrid::directionIndex (HrtfGrid::earLevelRow, column);
        fromOnsets += std::abs (onsetDelay (onsets, direction));
        fromLowFrequencies += std::abs (lowFrequencyDelays[direction]);
    }

    return std::abs (fromOnsets - fromLowFrequencies) <= tolerance * fromLowFrequencies;
}

// Where one ear's onset is plainly off (an early reflection of the torso behind the head, a
// weak direct sound), the pair keeps its mean onset and takes the low frequencies' delay.
void mendStrayOnsets (std::vector<float>& onsets, const std::vector<int>& lowFrequencyDelays, double sampleRate)
{
    // Two samples at 48 kHz, and never under the whole sample the low frequencies are found to.
    const double allowance = std::max (1.0, 2.0 * sampleRate / 48000.0);

    for (size_t direction = 0; direction < lowFrequencyDelays.size(); ++direction)
    {
        const double lowFrequencies = lowFrequencyDelays[direction];

        if (std::abs (onsetDelay (onsets, direction) - lowFrequencies) <= 0.4 * std::abs (lowFrequencies) + allowance)
            continue;

        const double mean = 0.5 * (onsets[direction * ears] + onsets[direction * ears + 1]);
        onsets[direction * ears] = (float) (mean - 0.5 * lowFrequencies);
        onsets[direction * ears + 1] = (float) (mean + 0.5 * lowFrequencies);
    }
}
} // namespace

void alignResponses (PreparedProfile& set, int taps, double sampleRate)
{
    const auto responseAt = [&] (size_t direction, int ear) {
        return set.data.data() + RuntimeProfileFormat::bodyIndex (direction, ear, 0, (size_t) taps);
    };

    const std::vector<float> frontLeft (responseAt (HrtfGrid::frontalDirection, 0), responseAt (HrtfGrid::frontalDirection, 0) + taps);
    const std::vector<float> frontRight (responseAt (HrtfGrid::frontalDirection, 1), responseAt (HrtfGrid::frontalDirection, 1) + taps);

    std::vector<float> onsets ((size_t) HrtfGrid::directionCount * ears);
    std::vector<int> lowFrequencyDelays ((size_t) HrtfGrid::directionCount);
    LowFrequencyDelay lowFrequencies (taps, sampleRate);

    for (size_t direction = 0; direction < (size_t) HrtfGrid::directionCount; ++direction)
    {
        for (int ear = 0; ear < ears; ++ear)
            onsets[direction * ears + (size_t) ear] = onsetOf (responseAt (direction, ear), taps);

        lowFrequencyDelays[direction] = lowFrequencies.interauralDelay (responseAt (direction, 0), responseAt (direction, 1));
    }

    if (! onsetsTellTheInterauralDelays (onsets, lowFrequencyDelays))
        return;

    mendStrayOnsets (onsets, lowFrequencyDelays, sampleRate);

    MinimumPhase minimumPhase (taps);
    set.onsets = std::move (onsets);

    for (size_t direction = 0; direction < (size_t) HrtfGrid::directionCount; ++direction)
        minimumPhase.transformPair (responseAt (direction, 0), responseAt (direction, 1), taps);

    // A shape starts with its energy, where a response may rise for a while after its onset:
    // every shape moves by what the frontal pair needs to fall where it fell, so that the set
    // keeps its latency (and a dry signal mixed with it stays in time).
    const size_t front = HrtfGrid::frontalDirection * ears;
    const double lateBy = 0.5 * (bestLag (frontLeft.data(), responseAt (HrtfGrid::frontalDirection, 0), taps) - set.onsets[front]
                                 + bestLag (frontRight.data(), responseAt (HrtfGrid::frontalDirection, 1), taps) - set.onsets[front + 1]);

    for (auto& onset : set.onsets)
        onset += (float) lateBy;
}
} // namespace orvane
