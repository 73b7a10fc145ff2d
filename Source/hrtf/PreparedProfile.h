#pragma once

#include "UninitialisedAllocator.h"

#include <cstdint>
#include <vector>

namespace orvane
{
// One HRTF set at the host's sample rate, in the runtime profile's body order
// (directions as HrtfGrid::directionIndex orders them; left ear, then right ear; taps).
struct PreparedProfile
{
    UninitialisedVector<float> data;
    // In the aligned form, the arrival of each response in samples (direction x 2 + ear),
    // data then holding the shapes without their delays. Empty in the grid form.
    std::vector<float> onsets;
    // Unique for each set the process prepares, so that a new set is noticed even when
    // it lands at the address of a freed one.
    std::uint64_t identity = 0;
};
} // namespace orvane
