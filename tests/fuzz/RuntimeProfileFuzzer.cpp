// Runtime profile bytes (a custom set stored in a project): the validator and the
// preparation at a host rate never crash or read out of bounds, a prepared set is
// finite, every valid set can be prepared, and the engine takes or refuses it as a custom
// set without harm.
#include "FuzzSupport.h"
#include "hrtf/HrtfEngine.h"
#include "hrtf/OrvaneHrtfData.h"
#include "hrtf/ProfilePreparation.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace
{
// The first byte of an input picks the host rate.
constexpr double hostRates[] = { 48000.0, 44100.0, 96000.0, 8000.0, 22050.0, 192000.0, 384000.0, 88200.0 };

orvane::HrtfEngine& engineAt48k()
{
    static auto* engine = [] {
        auto* e = new orvane::HrtfEngine();
        orvane::fuzz::require (e->prepare (48000.0, orvane::HrtfProfile::sadieKu100, orvane::OrvaneHrtfData::embeddedProfiles()),
                               "the factory sets prepare");
        return e;
    }();
    return *engine;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;

    const double hostRate = hostRates[data[0] % std::size (hostRates)];
    const orvane::EmbeddedHrtfProfile profile { data + 1, size - 1 };
    const bool valid = orvane::HrtfEngine::validateRuntimeProfile (profile);
    orvane::PreparedShape shape;
    const bool fitsRate = orvane::preparedShapeOf (profile, hostRate, shape);

    orvane::PreparedProfile prepared;
    int taps = -1, latency = -1;
    const bool decoded = orvane::HrtfEngine::decodeAndResample (profile, hostRate, prepared, taps, latency);

    // The preparation takes more than the validation, which also bounds the levels.
    orvane::fuzz::require (! decoded || fitsRate, "only a profile that fits the rate is prepared");
    orvane::fuzz::require (! (valid && fitsRate) || decoded, "a valid profile is prepared at every rate it fits");

    if (decoded)
    {
        orvane::fuzz::require (taps >= 1 && latency >= 1, "a prepared set has taps and a latency");
        orvane::fuzz::require (prepared.data.size() == orvane::RuntimeProfileFormat::bodyValueCount ((std::size_t) taps),
                               "a prepared set holds every response");
        orvane::fuzz::require (std::all_of (prepared.data.begin(), prepared.data.end(),
                                            [] (float v) { return std::isfinite (v); }),
                               "a prepared set is finite");
    }
    else
    {
        orvane::fuzz::require (taps == -1 && latency == -1, "a refused profile leaves the outputs untouched");
    }

    auto& engine = engineAt48k();
    const bool installed = engine.installCustomProfile (profile);
    orvane::fuzz::require (! installed || orvane::preparedShapeOf (profile, 48000.0, shape),
                           "only a profile that fits the rate becomes the custom set");

    if (installed)
    {
        float left = 0.0f, right = 0.0f;
        for (int i = 0; i < 64; ++i)
        {
            std::tie (left, right) = engine.renderSample ((int) orvane::HrtfProfile::customSofa, 30.0f * (float) i, 10.0f, 0.5f);
            orvane::fuzz::require (std::isfinite (left) && std::isfinite (right), "a custom set renders finite audio");
        }

        engine.clearCustomProfile();
        engine.releaseRetiredProfiles();
    }

    return 0;
}
