/*
 * Checks the writer, the header parser and the validator of the binary runtime profile against
 * each other and against bytes written out by hand. The rule tables start from a profile made by
 * encodeRuntimeProfile, overwrite bytes at known offsets through putU32 and putF32, and compare
 * the verdict with the expected one. For header and size rules parseHeader and
 * validateRuntimeProfile must agree; for body values the header must still parse and the validator
 * alone decides. The last test pins the written bytes themselves, so that writer and reader cannot
 * drift together unnoticed.
 */
#include "hrtf/RuntimeProfileFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace
{
using namespace orvane;
using RuntimeProfileFormat::bodyValueCount;

// 48 header bytes + 320 taps x 5472, where 5472 is 36 x 19 directions x 2 ears x 4 bytes.
constexpr size_t fullSize = 1751088;

juce::MemoryBlock zeroProfile() { return encodeRuntimeProfile (std::vector<float> (bodyValueCount (320), 0.0f)); }

// Lowest byte first whatever the host's order: 48000 is 0xbb80 and becomes 80 bb 00 00. The block
// must already reach offset + 4.
void putU32 (juce::MemoryBlock& block, size_t offset, std::uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        block[offset + i] = (char) (std::uint8_t) (value >> (8 * i));
}

// Copies the bit pattern instead of converting the number, which is how NaN and infinity get into
// a block.
void putF32 (juce::MemoryBlock& block, size_t offset, float value)
{
    std::uint32_t bits;
    std::memcpy (&bits, &value, 4);
    putU32 (block, offset, bits);
}

// A header with this rate and tap count and a zero body of the matching size.
void reshape (juce::MemoryBlock& block, std::uint32_t rate, std::uint32_t taps)
{
    // The first 48 bytes survive the resize, so the other header fields stay valid. One tap gives
    // 48 + 5472 = 5520 bytes.
    block.setSize (48 + (size_t) taps * 5472, true);
    putU32 (block, 12, rate);
    putU32 (block, 16, taps);
}

bool parses (const juce::MemoryBlock& block)
{
    RuntimeHeader header;
    return parseHeader ({ block.getData(), block.getSize() }, header);
}

struct HeaderCase
{
    const char* description;
    std::function<void (juce::MemoryBlock&)> edit;
    bool accepted;
};

TEST (RuntimeProfileFormatTest, HeaderAndSizeRules)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();

    // Offsets the edits use: 0 magic, 8 version, 12 sample rate, 16 taps, 20 and 24 grid counts,
    // 28 latency, 32 to 44 the four grid angles. The accepted rows show what is left open: any
    // latency, and another rate or tap count if the size follows it.
    const HeaderCase cases[] = {
        { "as written", [] (auto&) {}, true },
        { "one byte appended", [] (auto& b) { b.setSize (fullSize + 1, true); }, false },
        { "one byte removed", [] (auto& b) { b.setSize (fullSize - 1); }, false },
        { "header only, one byte short", [] (auto& b) { b.setSize (47); }, false },
        { "magic in lower case", [] (auto& b) { b[0] = 'o'; }, false },
        { "format digit 2", [] (auto& b) { b[6] = '2'; }, false },
        { "terminator not zero", [] (auto& b) { b[7] = 1; }, false },
        { "version 2", [] (auto& b) { putU32 (b, 8, 2); }, false },
        { "sample rate 0", [] (auto& b) { putU32 (b, 12, 0); }, false },
        { "azimuthCount 72", [] (auto& b) { putU32 (b, 20, 72); }, false },
        { "elevationCount 18", [] (auto& b) { putU32 (b, 24, 18); }, false },
        { "latency 0", [] (auto& b) { putU32 (b, 28, 0); }, true },
        { "latency 2^32 - 1", [] (auto& b) { putU32 (b, 28, 0xffffffffu); }, true },
        { "azimuthStart NaN", [nan] (auto& b) { putF32 (b, 32, nan); }, false },
        { "azimuthStep 10.000001", [] (auto& b) { putF32 (b, 36, 10.000001f); }, false },
        { "elevationStart -90.5", [] (auto& b) { putF32 (b, 40, -90.5f); }, false },
        { "elevationStep NaN", [nan] (auto& b) { putF32 (b, 44, nan); }, false },
        { "44100 Hz, 294 taps, matching size", [] (auto& b) { reshape (b, 44100, 294); }, true },
        { "1 tap, 5520 bytes", [] (auto& b) { reshape (b, 48000, 1); }, true },
        { "0 taps, 48 bytes", [] (auto& b) { reshape (b, 48000, 0); }, false },
        // 134218048 x 5472 equals 320 x 5472 modulo 2^32.
        { "tap count whose size wraps in 32 bits", [] (auto& b) { putU32 (b, 16, 134218048u); }, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        // Built anew for each row, because the edit changes the block in place.
        auto block = zeroProfile();
        c.edit (block);
        EXPECT_EQ (parses (block), c.accepted);
        // The accepted rows have a body of zeros, so here the verdict hangs on the header and the
        // size, not on the values.
        EXPECT_EQ (validateRuntimeProfile ({ block.getData(), block.getSize() }), c.accepted);
    }
}

TEST (RuntimeProfileFormatTest, NullDataFails)
{
    RuntimeHeader header;
    // The size is that of a full profile, which leaves the null pointer as the only reason to
    // refuse.
    EXPECT_FALSE (parseHeader ({ nullptr, fullSize }, header));
    EXPECT_FALSE (validateRuntimeProfile ({ nullptr, fullSize }));
}

// Every response a unit click on its first tap: the levels of a measured set.
juce::MemoryBlock clickProfile (std::uint32_t taps)
{
    std::vector<float> body (bodyValueCount (taps), 0.0f);

    // Responses lie one after another, so a step of one response length meets each first tap, 1368
    // in all.
    for (size_t i = 0; i < body.size(); i += taps)
        body[i] = 1.0f;

    auto block = encodeRuntimeProfile (body);
    // The encoder is given values only, so the tap count is set here; for 294 taps this makes the
    // header match the shorter body.
    putU32 (block, 16, taps);
    return block;
}

struct ValueCase
{
    const char* description;
    float value;
    bool accepted;
};

// How loud a finite value may be is the level check's matter (ResponseLevelsTest).
TEST (RuntimeProfileFormatTest, EveryBodyValueMustBeFinite)
{
    const float inf = std::numeric_limits<float>::infinity();

    // 0.5 is the control: it shows that overwriting a value is not in itself a reason to refuse.
    const ValueCase values[] = {
        { "0.5", 0.5f, true },
        { "+inf", inf, false },
        { "-inf", -inf, false },
        { "NaN", std::numeric_limits<float>::quiet_NaN(), false },
    };

    struct Position
    {
        const char* description;
        std::uint32_t taps;
        size_t index;
    };

    // Both ends of the body, and a second length: a scan that stopped one value early, or assumed
    // 320 taps, would go wrong here.
    const Position positions[] = {
        { "first value", 320, 0 },
        { "last value", 320, bodyValueCount (320) - 1 },
        { "last value of a 294-tap profile", 294, bodyValueCount (294) - 1 },
    };

    for (const auto& p : positions)
        for (const auto& v : values)
        {
            SCOPED_TRACE (std::string (v.description) + " at the " + p.description);
            auto block = clickProfile (p.taps);
            // Turns a value index into a byte offset: the last of 437760 values lands at 48 + 4 x
            // 437759 = 1751084, the final four bytes.
            putF32 (block, 48 + 4 * p.index, v.value);
            // The header is intact, so a refusal has to come from the look at the body.
            EXPECT_TRUE (parses (block));
            EXPECT_EQ (validateRuntimeProfile ({ block.getData(), block.getSize() }), v.accepted);
        }
}

TEST (RuntimeProfileFormatTest, WriterProducesTheVersionOneHeaderAndKeepsValues)
{
    std::vector<float> body (bodyValueCount (320), 0.0f);
    // Both numbers are exact in binary, so they can be compared with EXPECT_EQ after the round
    // trip.
    body.front() = -0.25f;
    body.back() = 1.5f;
    const auto block = encodeRuntimeProfile (body);

    // Multi-byte fields are little-endian: 0, 0, 0x20, 0x41 is 0x41200000, or 10.0f, and 0, 0,
    // 0xb4, 0xc2 is -90.0f.
    const std::uint8_t expectedHeader[48] = {
        'O', 'V', 'H', 'R', 'T', 'F', '1', 0,                  //
        1, 0, 0, 0, 0x80, 0xbb, 0, 0, 0x40, 0x01, 0, 0,        // version 1, 48000 Hz, 320 taps
        36, 0, 0, 0, 19, 0, 0, 0, 96, 0, 0, 0,                 // grid 36 x 19, latency 96
        0, 0, 0, 0, 0, 0, 0x20, 0x41, 0, 0, 0xb4, 0xc2, 0, 0, 0x20, 0x41, // 0, 10, -90, 10
    };

    // Has to stop the test on a mismatch, since the memcmp below reads 48 bytes of the block.
    ASSERT_EQ (block.getSize(), fullSize);
    EXPECT_EQ (std::memcmp (block.getData(), expectedHeader, 48), 0);

    const EmbeddedHrtfProfile view { block.getData(), block.getSize() };
    EXPECT_EQ (RuntimeProfileFormat::bodyValue (view, 0), -0.25f);
    EXPECT_EQ (RuntimeProfileFormat::bodyValue (view, body.size() - 1), 1.5f);

    RuntimeHeader header;
    ASSERT_TRUE (parseHeader (view, header));
    EXPECT_EQ (header.sampleRate, 48000u);
    EXPECT_EQ (header.tapCount, 320u);
    EXPECT_EQ (header.azimuthCount, 36u);
    EXPECT_EQ (header.elevationCount, 19u);
    EXPECT_EQ (header.latencySamples, 96u);
    EXPECT_EQ (header.elevationStart, -90.0f);
}
} // namespace
