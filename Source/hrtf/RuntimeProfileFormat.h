#pragma once

#include "HrtfGrid.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

namespace orvane
{
// A non-owning view of runtime profile bytes (embedded or held elsewhere).
struct EmbeddedHrtfProfile
{
    const void* data = nullptr;
    size_t size = 0;
};

struct RuntimeHeader
{
    std::uint32_t sampleRate = 0;
    std::uint32_t tapCount = 0;
    std::uint32_t azimuthCount = 0;
    std::uint32_t elevationCount = 0;
    std::uint32_t latencySamples = 0;
    float azimuthStart = 0.0f;
    float azimuthStep = 0.0f;
    float elevationStart = 0.0f;
    float elevationStep = 0.0f;
};

namespace RuntimeProfileFormat
{
inline constexpr size_t headerSize = 48;
using HrtfGrid::azimuthCount;
using HrtfGrid::elevationCount;
using HrtfGrid::directionCount;
inline constexpr std::uint32_t writtenSampleRate = 48000;
inline constexpr std::uint32_t writtenTapCount = 320;
inline constexpr std::uint32_t writtenLatency = 96;
// The preparation's own bound on a body value; sets taken from outside are held to far
// less (ResponseLevels.h).
inline constexpr float maxMagnitude = 1.0e6f;

// Body values of a profile with the given tap count.
constexpr size_t bodyValueCount (size_t tapCount) { return (size_t) directionCount * 2 * tapCount; }

// Bytes of body per tap of a response: every direction, both ears, 32-bit floats.
inline constexpr size_t bodyBytesPerTap = bodyValueCount (1) * sizeof (float);

// Index of tap t of ear k (0 left, 1 right) at direction d in the body.
constexpr size_t bodyIndex (size_t direction, int ear, size_t tap, size_t tapCount)
{
    return (direction * 2 + (size_t) ear) * tapCount + tap;
}

// Reads the body value at the given index (little-endian), no bounds check.
float bodyValue (EmbeddedHrtfProfile profile, size_t index);

// Reads the first count body values into out, no bounds check.
void readBody (EmbeddedHrtfProfile profile, float* out, size_t count);
} // namespace RuntimeProfileFormat

// Checks the header and the exact size; fills header as it reads.
bool parseHeader (EmbeddedHrtfProfile profile, RuntimeHeader& header);

// The full acceptance test: a valid header, and responses whose levels keep to those of
// measured heads (ResponseLevels.h), every value finite.
bool validateRuntimeProfile (EmbeddedHrtfProfile profile);

// A complete profile (48 kHz, 320 taps, latency 96) around the given body values.
juce::MemoryBlock encodeRuntimeProfile (const std::vector<float>& body);
} // namespace orvane
