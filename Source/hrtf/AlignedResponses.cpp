#include "AlignedResponses.h"

#include "HrtfGrid.h"
#include "LowFrequencyDelay.h"
#include "MinimumPhase.h"
#include "ResponseOnset.h"
#include "RuntimeProfileFormat.h"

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

// At ear level, to the sides (60 to 120 degrees either way), where the delays are largest:
// the onsets' interaural delays against the low frequencies', within 40 %.
bool onsetsTellTheInterauralDelays (const PreparedProfile& set, const std::vector<float>& onsets, int taps,
                                    double sampleRate)
{
    constexpr double tolerance = 0.4;
    double fromOnsets = 0.0, fromLowFrequencies = 0.0;

    for (const int column : { 6, 7, 8, 9, 10, 11, 12, 24, 25, 26, 27, 28, 29, 30 })
    {
        const auto direction = HrtfGrid::directionIndex (HrtfGrid::earLevelRow, column);
        const float* left = set.data.data() + RuntimeProfileFormat::bodyIndex (direction, 0, 0, (size_t) taps);
        const float* right = set.data.data() + RuntimeProfileFormat::bodyIndex (direction, 1, 0, (size_t) taps);
        fromOnsets += std::abs (onsets[direction * ears + 1] - onsets[direction * ears]);
        fromLowFrequencies += std::abs (lowFrequencyInterauralDelay (left, right, taps, sampleRate));
    }

    return std::abs (fromOnsets - fromLowFrequencies) <= tolerance * fromLowFrequencies;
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

    for (size_t direction = 0; direction < (size_t) HrtfGrid::directionCount; ++direction)
        for (int ear = 0; ear < ears; ++ear)
            onsets[direction * ears + (size_t) ear] = onsetOf (responseAt (direction, ear), taps);

    if (! onsetsTellTheInterauralDelays (set, onsets, taps, sampleRate))
        return;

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
