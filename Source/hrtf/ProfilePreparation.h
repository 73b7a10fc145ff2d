#pragma once

#include "PreparedProfile.h"
#include "RuntimeProfileFormat.h"

#include <cstdint>

namespace orvane
{
// What a runtime profile becomes at a host rate: its responses' length and latency there.
struct PreparedShape
{
    int taps = 0;
    int latency = 0;

    bool operator== (const PreparedShape& other) const noexcept
    {
        return taps == other.taps && latency == other.latency;
    }
};

// The shape of a profile at hostRate from its header alone. False for a header that
// cannot be used, or a rate that would stretch the responses past what the renderer takes.
bool preparedShapeOf (EmbeddedHrtfProfile profile, double hostRate, PreparedShape& shape);

// Validates a runtime profile and converts it to hostRate (Catmull-Rom). The taps are
// scaled by sourceRate / hostRate, so that a set sounds equally loud at every rate.
// scratch holds the source values and may be reused from set to set. On failure out,
// tapCount and latency are left untouched.
bool decodeAndResample (EmbeddedHrtfProfile profile, double hostRate, PreparedProfile& out, int& tapCount,
                        int& latency, UninitialisedVector<float>& scratch);

// A 64-bit fingerprint of a profile's bytes, to recognise a set that is already prepared.
std::uint64_t fingerprintOf (EmbeddedHrtfProfile profile) noexcept;
} // namespace orvane
