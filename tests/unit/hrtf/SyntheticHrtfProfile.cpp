/*
 * Builds encoded profiles in memory from a function, so tests know each tap beforehand. The
 * constructor samples that function over every direction, ear and tap, encodes the body and then
 * patches the header; view and response read the same stored bytes back. decayingNoise and
 * gridPositionCode supply functions without state, so equal arguments give equal taps.
 */
#include "SyntheticHrtfProfile.h"

#include <cmath>
#include <cstring>

namespace orvane::test
{
namespace
{
void writeU32 (juce::MemoryBlock& block, size_t offset, std::uint32_t v)
{
    for (size_t i = 0; i < 4; ++i)
        block[offset + i] = (char) (std::uint8_t) (v >> (8 * i));
}

std::uint64_t mix (std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}
} // namespace

SyntheticHrtfProfile::SyntheticHrtfProfile (const Response& responseOf, Header h) : header (h)
{
    std::vector<float> body (RuntimeProfileFormat::bodyValueCount (h.tapCount));

    for (int d = 0; d < RuntimeProfileFormat::directionCount; ++d)
        for (int ear = 0; ear < 2; ++ear)
            for (int t = 0; t < (int) h.tapCount; ++t)
                body[RuntimeProfileFormat::bodyIndex ((size_t) d, ear, (size_t) t, h.tapCount)] = responseOf (d, ear, t);

    bytes = encodeRuntimeProfile (body);
    // Patched after encoding, because the assignment above replaces the whole block.
    writeU32 (bytes, 12, h.sampleRate);
    writeU32 (bytes, 16, h.tapCount);
    writeU32 (bytes, 28, h.latencySamples);
}

// Points into this object's bytes, so the profile must outlive the view, and later setBodyValue
// calls show through it.
EmbeddedHrtfProfile SyntheticHrtfProfile::view() const noexcept { return { bytes.getData(), bytes.getSize() }; }

std::vector<float> SyntheticHrtfProfile::response (int direction, int ear) const
{
    std::vector<float> taps (header.tapCount);

    for (size_t t = 0; t < taps.size(); ++t)
        taps[t] = RuntimeProfileFormat::bodyValue (view(), RuntimeProfileFormat::bodyIndex ((size_t) direction, ear, t, header.tapCount));

    return taps;
}

void SyntheticHrtfProfile::setBodyValue (size_t index, float value)
{
    std::uint32_t bits;
    std::memcpy (&bits, &value, sizeof bits);
    writeU32 (bytes, RuntimeProfileFormat::headerSize + 4 * index, bits);
}

std::array<EmbeddedHrtfProfile, embeddedHrtfProfileCount> asEveryFactorySet (const SyntheticHrtfProfile& profile)
{
    std::array<EmbeddedHrtfProfile, embeddedHrtfProfileCount> views;
    views.fill (profile.view());
    return views;
}

int gridDirection (int azimuthDegrees, int elevationDegrees)
{
    return (elevationDegrees + 90) / 10 * RuntimeProfileFormat::azimuthCount + azimuthDegrees / 10;
}

SyntheticHrtfProfile::Response decayingNoise (std::uint32_t seed)
{
    return [seed] (int direction, int ear, int tap) {
        // Seed, direction, ear and tap occupy separate bit ranges, so keys stay distinct while tap
        // is below 65536.
        const auto key = ((std::uint64_t) seed << 40) ^ ((std::uint64_t) direction << 20) ^ ((std::uint64_t) ear << 16) ^ (std::uint64_t) tap;
        // The top 53 bits divided by 2^53 give a value from 0 up to but excluding 1.
        const double unit = (double) (mix (key) >> 11) / 9007199254740992.0;
        return (float) ((2.0 * unit - 1.0) * std::exp (-tap / 60.0));
    };
}

SyntheticHrtfProfile::Response gridPositionCode()
{
    return [] (int direction, int ear, int tap) {
        const int column = direction % RuntimeProfileFormat::azimuthCount;
        const int row = direction / RuntimeProfileFormat::azimuthCount;
        // Direction (30, 0) has column 3 and row 9, so left tap 3 and right tap 9 are 1. The
        // profile needs more taps than the largest index.
        return tap == (ear == 0 ? column : row) ? 1.0f : 0.0f;
    };
}
} // namespace orvane::test
