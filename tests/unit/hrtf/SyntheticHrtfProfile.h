#pragma once

#include "hrtf/FactoryHrtfSets.h"
#include "hrtf/RuntimeProfileFormat.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace orvane::test
{
// The header fields a synthetic profile may change.
struct SyntheticHeader
{
    std::uint32_t sampleRate = 48000;
    std::uint32_t tapCount = 320;
    std::uint32_t latencySamples = 96;
};

// Runtime profile bytes whose taps come from a function of (direction, ear, tap), with
// any rate, length and latency in the header.
class SyntheticHrtfProfile
{
public:
    using Response = std::function<float (int direction, int ear, int tap)>;
    using Header = SyntheticHeader;

    explicit SyntheticHrtfProfile (const Response& response, Header header = {});

    EmbeddedHrtfProfile view() const noexcept;
    int getTapCount() const noexcept { return (int) header.tapCount; }

    // The stored taps of one response.
    std::vector<float> response (int direction, int ear) const;

    // Overwrites one body value, e.g. to damage the profile.
    void setBodyValue (size_t index, float value);

private:
    juce::MemoryBlock bytes;
    Header header;
};

// The same profile in every factory set's slot.
std::array<EmbeddedHrtfProfile, embeddedHrtfProfileCount> asEveryFactorySet (const SyntheticHrtfProfile& profile);

// Direction index of a grid point given in degrees (azimuth 0..350, elevation -90..90).
int gridDirection (int azimuthDegrees, int elevationDegrees);

// Deterministic noise in -1..1 decaying along the response, different for every seed,
// direction, ear and tap.
SyntheticHrtfProfile::Response decayingNoise (std::uint32_t seed);

// Left ear: a unit tap at the grid column's index; right ear: a unit tap at the row's
// index. Interpolated filters then show the grid cells and their weights directly.
SyntheticHrtfProfile::Response gridPositionCode();
} // namespace orvane::test
