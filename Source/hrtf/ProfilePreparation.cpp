#include "ProfilePreparation.h"

#include "CatmullRomResampler.h"
#include "SofaImportLimits.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace orvane
{
namespace
{
constexpr int responsesPerSet = RuntimeProfileFormat::directionCount * 2;
// The longest prepared response: the import's longest at twice its rate. A profile whose
// rate would stretch it further (a stored set claiming 1 Hz, say) is refused before
// anything is allocated.
constexpr double maxPreparedTaps = 2.0 * SofaImportLimits::longestResponse;

// Counts scaled to another rate as count * hostRate / sourceRate: the product is exact,
// so a count that maps to a whole number (294 taps at 44.1 kHz -> 320 at 48 kHz) stays whole.
double scaledCount (std::uint32_t count, double sourceRate, double hostRate) noexcept
{
    return (double) count * hostRate / sourceRate;
}

bool shapeOf (const RuntimeHeader& header, double hostRate, PreparedShape& shape)
{
    const double sourceRate = header.sampleRate;
    const double taps = std::ceil (scaledCount (header.tapCount, sourceRate, hostRate));
    const double delay = std::round (scaledCount (header.latencySamples, sourceRate, hostRate));

    if (! (std::isfinite (hostRate) && hostRate > 0.0) || taps > maxPreparedTaps || delay > (double) INT_MAX)
        return false;

    shape = { std::max (1, (int) taps), std::max (1, (int) delay) };
    return true;
}
} // namespace

bool preparedShapeOf (EmbeddedHrtfProfile profile, double hostRate, PreparedShape& shape)
{
    RuntimeHeader header;
    return parseHeader (profile, header) && shapeOf (header, hostRate, shape);
}

bool decodeAndResample (EmbeddedHrtfProfile profile, double hostRate, PreparedProfile& out, int& tapCount,
                        int& latency, UninitialisedVector<float>& source)
{
    RuntimeHeader header;
    PreparedShape shape;

    if (! (parseHeader (profile, header) && shapeOf (header, hostRate, shape)))
        return false;

    // Every value finite and within 1e6 (a NaN fails the comparison).
    source.resize (RuntimeProfileFormat::bodyValueCount (header.tapCount));
    RuntimeProfileFormat::readBody (profile, source.data(), source.size());

    if (! std::all_of (source.begin(), source.end(),
                       [] (float v) { return std::abs (v) <= RuntimeProfileFormat::maxMagnitude; }))
        return false;

    const size_t sourceTaps = header.tapCount;
    CatmullRomResampler resampler ((int) sourceTaps, shape.taps, header.sampleRate, hostRate);

    // Exactly the room this rate needs: resized in place, a set would keep what a higher
    // rate took, or twice what it needs after growing.
    const size_t outValues = RuntimeProfileFormat::bodyValueCount ((size_t) shape.taps);
    if (out.data.size() != outValues)
        out.data = UninitialisedVector<float> (outValues);

    for (size_t response = 0; response < (size_t) responsesPerSet; ++response)
        resampler.resample (source.data() + response * sourceTaps, out.data.data() + response * (size_t) shape.taps);

    tapCount = shape.taps;
    latency = shape.latency;
    return true;
}

std::uint64_t fingerprintOf (EmbeddedHrtfProfile profile) noexcept
{
    const auto* bytes = static_cast<const std::uint8_t*> (profile.data);
    std::uint64_t a = 0x9e3779b97f4a7c15ull ^ profile.size, b = 0xc2b2ae3d27d4eb4full;
    size_t i = 0;

    const auto mix = [] (std::uint64_t h, std::uint64_t w) {
        h ^= w * 0xff51afd7ed558ccdull;
        return ((h << 31) | (h >> 33)) * 0x9e3779b97f4a7c15ull;
    };

    for (; i + 16 <= profile.size; i += 16)
    {
        std::uint64_t w[2];
        std::memcpy (w, bytes + i, sizeof w);
        a = mix (a, w[0]);
        b = mix (b, w[1]);
    }

    for (; i < profile.size; ++i)
        a = mix (a, bytes[i]);

    return mix (a, b);
}
} // namespace orvane
