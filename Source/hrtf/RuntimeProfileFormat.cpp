/*
 * Reads, checks and writes the binary form of an HRTF set: a fixed header of little-endian fields,
 * then the responses as floats. parseHeader settles the format, the grid and the exact size, and
 * validateRuntimeProfile builds on it to load the body and test its levels. bodyValue and readBody
 * rely on the caller having run parseHeader first. encodeRuntimeProfile writes the same layout
 * back.
 */
#include "RuntimeProfileFormat.h"

#include "ResponseLevels.h"

#include <cstring>
#include <vector>

namespace orvane
{
namespace
{
constexpr char magic[8] = { 'O', 'V', 'H', 'R', 'T', 'F', '1', 0 };
constexpr std::uint32_t formatVersion = 1;

const std::uint8_t* bytesOf (EmbeddedHrtfProfile p) { return static_cast<const std::uint8_t*> (p.data); }

std::uint32_t readU32 (const std::uint8_t* at)
{
    // Assembled byte by byte, so neither the alignment of at nor the processor's byte order
    // matters: 80 BB 00 00 gives 48000. Each byte is widened before its shift, as a plain int
    // could overflow at 24 bits.
    return (std::uint32_t) at[0] | ((std::uint32_t) at[1] << 8) | ((std::uint32_t) at[2] << 16)
         | ((std::uint32_t) at[3] << 24);
}

float readF32 (const std::uint8_t* at)
{
    const auto bits = readU32 (at);
    float value;
    std::memcpy (&value, &bits, sizeof value);
    return value;
}

void writeU32 (std::uint8_t* at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = (std::uint8_t) (v >> (8 * i));
}

void writeF32 (std::uint8_t* at, float v)
{
    std::uint32_t bits;
    std::memcpy (&bits, &v, sizeof bits);
    writeU32 (at, bits);
}
} // namespace

float RuntimeProfileFormat::bodyValue (EmbeddedHrtfProfile profile, size_t index)
{
    return readF32 (bytesOf (profile) + headerSize + 4 * index);
}

void RuntimeProfileFormat::readBody (EmbeddedHrtfProfile profile, float* out, size_t count)
{
    const auto* body = bytesOf (profile) + headerSize;

    // The stored bytes are already the floats of a little-endian processor.
    if constexpr (juce::ByteOrder::isBigEndian())
        for (size_t i = 0; i < count; ++i)
            out[i] = readF32 (body + 4 * i);
    else
        std::memcpy (out, body, 4 * count);
}

bool parseHeader (EmbeddedHrtfProfile profile, RuntimeHeader& header)
{
    using namespace RuntimeProfileFormat;

    // The last field ends at byte 48, so this one size test covers every header read below.
    if (profile.data == nullptr || profile.size < headerSize)
        return false;

    const auto* b = bytesOf (profile);

    if (std::memcmp (b, magic, sizeof magic) != 0 || readU32 (b + 8) != formatVersion)
        return false;

    // The fields are filled before they are checked, so after a false return header may hold
    // refused values.
    header.sampleRate = readU32 (b + 12);
    header.tapCount = readU32 (b + 16);
    header.azimuthCount = readU32 (b + 20);
    header.elevationCount = readU32 (b + 24);
    header.latencySamples = readU32 (b + 28);
    header.azimuthStart = readF32 (b + 32);
    header.azimuthStep = readF32 (b + 36);
    header.elevationStart = readF32 (b + 40);
    header.elevationStep = readF32 (b + 44);

    // The rate is a divisor when counts are scaled to the host's rate.
    if (header.sampleRate == 0)
        return false;

    // The grid is fixed; exact comparisons also reject NaN.
    if (! (header.azimuthStart == HrtfGrid::azimuthStartDegrees && header.azimuthStep == HrtfGrid::azimuthStepDegrees
           && header.elevationStart == HrtfGrid::elevationStartDegrees
           && header.elevationStep == HrtfGrid::elevationStepDegrees))
        return false;

    if (header.azimuthCount != (std::uint32_t) azimuthCount || header.tapCount == 0
        || header.elevationCount != (std::uint32_t) elevationCount)
        return false;

    // Computed in 64 bits so that a huge tap count cannot wrap around.
    const auto expected = (std::uint64_t) headerSize + (std::uint64_t) header.tapCount * bodyBytesPerTap;
    // Equality refuses trailing bytes as well as a body cut short. After it, bodyValueCount
    // (tapCount) floats are there to read.
    return (std::uint64_t) profile.size == expected;
}

bool validateRuntimeProfile (EmbeddedHrtfProfile profile)
{
    RuntimeHeader header;

    if (! parseHeader (profile, header))
        return false;

    // The exact size test in parseHeader ties this allocation to the bytes supplied, so a header
    // cannot claim a larger body than it has.
    std::vector<float> body (RuntimeProfileFormat::bodyValueCount (header.tapCount));
    RuntimeProfileFormat::readBody (profile, body.data(), body.size());
    return ResponseLevels::withinMeasuredRange (body.data(), header.tapCount);
}

juce::MemoryBlock encodeRuntimeProfile (const std::vector<float>& body)
{
    using namespace RuntimeProfileFormat;

    // The header states a fixed tap count whatever body holds, so body needs bodyValueCount
    // (writtenTapCount) values for parseHeader to accept the result.
    juce::MemoryBlock block (headerSize + 4 * body.size());
    auto* b = static_cast<std::uint8_t*> (block.getData());

    std::memcpy (b, magic, sizeof magic);
    writeU32 (b + 8, formatVersion);
    writeU32 (b + 12, writtenSampleRate);
    writeU32 (b + 16, writtenTapCount);
    writeU32 (b + 20, (std::uint32_t) azimuthCount);
    writeU32 (b + 24, (std::uint32_t) elevationCount);
    writeU32 (b + 28, writtenLatency);
    writeF32 (b + 32, HrtfGrid::azimuthStartDegrees);
    writeF32 (b + 36, HrtfGrid::azimuthStepDegrees);
    writeF32 (b + 40, HrtfGrid::elevationStartDegrees);
    writeF32 (b + 44, HrtfGrid::elevationStepDegrees);

    for (size_t i = 0; i < body.size(); ++i)
        writeF32 (b + headerSize + 4 * i, body[i]);

    return block;
}
} // namespace orvane
