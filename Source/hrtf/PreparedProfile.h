#pragma once

#include <vector>

namespace orvane
{
// One HRTF set at the host's sample rate, in the runtime profile's body order
// (direction = elevationIndex * 36 + azimuthIndex; left ear, then right ear; taps).
struct PreparedProfile
{
    std::vector<float> data;
    bool valid = false;
};
} // namespace orvane
