#include "HrtfSetStore.h"

#include "CatmullRomResampler.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace orvane
{
namespace
{
constexpr double minSampleRate = 8000.0;
constexpr double maxSampleRate = 384000.0;
constexpr int responsesPerSet = RuntimeProfileFormat::directionCount * 2;
// The longest prepared response: the import's 8192 taps at twice their rate. A profile
// whose rate would stretch it further (a stored set claiming 1 Hz, say) is refused before
// anything is allocated.
constexpr double maxPreparedTaps = 16384.0;

// A 64-bit fingerprint of a profile's bytes, to recognise a set that is already prepared.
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

// Counts scaled to another rate as count * hostRate / sourceRate: the product is exact,
// so a count that maps to a whole number (294 taps at 44.1 kHz -> 320 at 48 kHz) stays whole.
double scaledCount (std::uint32_t count, double sourceRate, double hostRate) noexcept
{
    return (double) count * hostRate / sourceRate;
}
} // namespace

bool HrtfSetStore::decodeAndResample (EmbeddedHrtfProfile profile, double hostRate, PreparedProfile& out,
                                      int& tapCount, int& latency)
{
    UninitialisedVector<float> source;
    return decodeAndResample (profile, hostRate, out, tapCount, latency, source);
}

bool HrtfSetStore::decodeAndResample (EmbeddedHrtfProfile profile, double hostRate, PreparedProfile& out,
                                      int& tapCount, int& latency, UninitialisedVector<float>& source)
{
    RuntimeHeader header;

    if (! (std::isfinite (hostRate) && hostRate > 0.0) || ! parseHeader (profile, header))
        return false;

    const double sourceRate = header.sampleRate;
    const double taps = std::ceil (scaledCount (header.tapCount, sourceRate, hostRate));
    const double delay = std::round (scaledCount (header.latencySamples, sourceRate, hostRate));

    if (taps > maxPreparedTaps || delay > (double) INT_MAX)
        return false;

    // Every value finite and within 1e6 (a NaN fails the comparison).
    source.resize (RuntimeProfileFormat::bodyValueCount (header.tapCount));
    RuntimeProfileFormat::readBody (profile, source.data(), source.size());

    if (! std::all_of (source.begin(), source.end(),
                       [] (float v) { return std::abs (v) <= RuntimeProfileFormat::maxMagnitude; }))
        return false;

    const int outTaps = std::max (1, (int) taps);
    const size_t sourceTaps = header.tapCount;
    CatmullRomResampler resampler ((int) sourceTaps, outTaps, sourceRate, hostRate);

    // Exactly the room this rate needs: resized in place, a set would keep what a higher
    // rate took, or twice what it needs after growing.
    const size_t outValues = RuntimeProfileFormat::bodyValueCount ((size_t) outTaps);
    if (out.data.size() != outValues)
        out.data = UninitialisedVector<float> (outValues);

    for (size_t response = 0; response < (size_t) responsesPerSet; ++response)
        resampler.resample (source.data() + response * sourceTaps, out.data.data() + response * (size_t) outTaps);

    out.valid = true;
    tapCount = outTaps;
    latency = std::max (1, (int) delay);
    return true;
}

bool HrtfSetStore::PreparedFrom::matches (EmbeddedHrtfProfile bytes, double hostRate) const noexcept
{
    return rate == hostRate && size == bytes.size && fingerprint == fingerprintOf (bytes);
}

HrtfSetStore::PreparedFrom HrtfSetStore::PreparedFrom::of (EmbeddedHrtfProfile bytes, double hostRate, int taps,
                                                           int latency) noexcept
{
    return { bytes.size, fingerprintOf (bytes), hostRate, taps, latency };
}

bool HrtfSetStore::prepareEmbedded (size_t k, EmbeddedHrtfProfile bytes, double sampleRate, int& taps, int& latency,
                                    UninitialisedVector<float>& scratch)
{
    auto& set = embeddedProfiles[k];
    auto& from = embeddedFrom[k];

    // A repeated preparation at the same rate keeps what it already has.
    if (! (set.valid && from.matches (bytes, sampleRate)))
    {
        from = {};

        if (! decodeAndResample (bytes, sampleRate, set, taps, latency, scratch))
            return false;

        from = PreparedFrom::of (bytes, sampleRate, taps, latency);
    }

    taps = from.taps;
    latency = from.latency;
    set.identity = ++lastIdentity;
    return true;
}

bool HrtfSetStore::prepare (double sampleRate, const FactoryProfiles& embedded)
{
    ready = false;
    // The custom set in use may come back at once, unchanged, from the caller.
    reusableCustom = std::move (installedCustom);
    reusableCustomFrom = installedCustomFrom;
    customProfile.publish (nullptr);
    preparedSampleRate = 0.0;
    tapCount = 0;
    latencySamples = 0;

    if (! (std::isfinite (sampleRate) && sampleRate >= minSampleRate && sampleRate <= maxSampleRate))
        return false;

    int commonTaps = 0, commonLatency = 0;
    UninitialisedVector<float> scratch;

    for (size_t k = 0; k < embedded.size(); ++k)
    {
        int taps = 0, latency = 0;

        if (! prepareEmbedded (k, embedded[k], sampleRate, taps, latency, scratch))
            return false;

        if (k == 0)
        {
            commonTaps = taps;
            commonLatency = latency;
        }
        else if (taps != commonTaps || latency != commonLatency)
        {
            return false;
        }
    }

    tapCount = commonTaps;
    latencySamples = commonLatency;
    preparedSampleRate = sampleRate;
    ready = true;
    return true;
}

bool HrtfSetStore::installCustomProfile (EmbeddedHrtfProfile bytes)
{
    if (! ready || ! (preparedSampleRate > 0.0))
        return false;

    // Nothing can be reading the set kept from the last preparation: it may be reused.
    auto set = std::move (reusableCustom);
    const bool reused = set != nullptr && reusableCustomFrom.matches (bytes, preparedSampleRate);
    int taps = reusableCustomFrom.taps, latency = reusableCustomFrom.latency;

    if (! reused)
    {
        set = std::make_shared<PreparedProfile>();

        if (! decodeAndResample (bytes, preparedSampleRate, *set, taps, latency))
            return false;
    }

    if (taps != tapCount || latency != latencySamples)
        return false;

    set->identity = ++lastIdentity;
    installedCustom = set;
    installedCustomFrom = reused ? reusableCustomFrom : PreparedFrom::of (bytes, preparedSampleRate, taps, latency);
    customProfile.publish (std::move (set));
    return true;
}

void HrtfSetStore::clearCustomProfile()
{
    reusableCustom.reset();
    installedCustom.reset();
    customProfile.publish (nullptr);
}

void HrtfSetStore::releaseRetiredProfiles()
{
    customProfile.releaseRetired();
}

const PreparedProfile& HrtfSetStore::getEmbeddedProfile (HrtfProfile profile) const noexcept
{
    return embeddedProfiles[(size_t) std::max (0, factoryPositionOf ((int) profile))];
}

bool HrtfSetStore::isAvailable (int profile) const
{
    return availableSet (profile, customProfile.load().get()) != nullptr;
}

bool HrtfSetStore::isAvailableForAudio (int profile) const noexcept
{
    const auto custom = customProfile.readRealtime();
    return availableSet (profile, custom.get()) != nullptr;
}

const PreparedProfile* HrtfSetStore::availableSet (int profile, const PreparedProfile* custom) const noexcept
{
    if (! ready || tapCount < 1 || profile < 0 || profile >= hrtfProfileCount)
        return nullptr;

    if (profile == (int) HrtfProfile::customSofa)
        return custom;

    const int position = factoryPositionOf (profile);

    if (position < 0)
        return nullptr;

    const auto& set = embeddedProfiles[(size_t) position];
    return set.valid ? &set : nullptr;
}
} // namespace orvane
