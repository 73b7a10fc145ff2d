#include "AlignedResponses.h"

#include "HrtfGrid.h"
#include "MinimumPhase.h"
#include "ResponseOnset.h"
#include "RuntimeProfileFormat.h"

namespace orvane
{
void alignResponses (PreparedProfile& set, int taps)
{
    constexpr int ears = 2;
    MinimumPhase minimumPhase (taps);
    set.onsets.assign ((size_t) HrtfGrid::directionCount * ears, 0.0f);

    for (size_t direction = 0; direction < (size_t) HrtfGrid::directionCount; ++direction)
    {
        float* left = set.data.data() + RuntimeProfileFormat::bodyIndex (direction, 0, 0, (size_t) taps);
        float* right = set.data.data() + RuntimeProfileFormat::bodyIndex (direction, 1, 0, (size_t) taps);
        set.onsets[direction * ears] = onsetOf (left, taps);
        set.onsets[direction * ears + 1] = onsetOf (right, taps);
        minimumPhase.transformPair (left, right, taps);
    }
}
} // namespace orvane
