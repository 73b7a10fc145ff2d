/*
 * Pins down what a signal built from a short description must yield, whatever block sizes it is
 * read in. A helper creates the signal at 48 kHz with 0.5 as the level argument and reads it
 * through successive generate calls, so each call has to carry on where the last one stopped. The
 * tests compare such runs with each other, look at known sample values, and match the exact error
 * text returned with a null signal.
 */
#include "GeneratedSignal.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvane::host;

namespace
{
// Block sizes are used in rotation and the last is cut to what remains: { 1, 7, 4096, 333 } over
// 10100 samples runs twice through, then asks for 1, 7 and 1218. The list must not be empty and
// its sizes must be positive, or the loop would divide by zero or never advance.
std::vector<float> generateInBlocks (const juce::String& description, juce::int64 length, int total,
                                     const std::vector<int>& blocks)
{
    juce::String error;
    auto signal = GeneratedSignal::create (description, 48000.0, length, 0.5f, error);
    EXPECT_NE (signal, nullptr) << error;
    std::vector<float> samples ((size_t) total);
    size_t next = 0;
    for (int start = 0; start < total;)
    {
        const int n = std::min (blocks[next++ % blocks.size()], total - start);
        signal->generate (samples.data() + start, n);
        start += n;
    }
    return samples;
}
} // namespace

// A streamed render asks for its input in chunks: the samples must not depend on them.
TEST (GeneratedSignal, SameSamplesWhateverTheBlocksAndSilencePastTheEnd)
{
    for (const char* description : { "sine:997", "sweep:20:20000", "noise", "impulse", "silence" })
    {
        // Each call creates its own signal, so the noise has to repeat exactly from one creation
        // to the next. In the split run the end at 10007 falls inside the last block, which starts
        // at 8882.
        const auto whole = generateInBlocks (description, 10007, 10100, { 10100 });
        EXPECT_EQ (generateInBlocks (description, 10007, 10100, { 1, 7, 4096, 333 }), whole) << description;
        for (size_t i = 10007; i < whole.size(); ++i)
            ASSERT_EQ (whole[i], 0.0f) << description << " at " << i;
    }
}

TEST (GeneratedSignal, Values)
{
    const auto sine = generateInBlocks ("sine:1000", 480, 480, { 100 });
    EXPECT_NEAR (sine[12], 0.5f, 1.0e-6f); // a quarter period of 1 kHz at 48 kHz
    EXPECT_NEAR (sine[24], 0.0f, 1.0e-6f);

    const auto impulse = generateInBlocks ("impulse", 100, 100, { 3 });
    // The impulse stays at 1.0 although the level argument is 0.5, and 99 zeros among 100 samples
    // leave no room for a second pulse.
    EXPECT_EQ (impulse[0], 1.0f);
    EXPECT_EQ (std::count (impulse.begin(), impulse.end(), 0.0f), 99);

    const auto noise = generateInBlocks ("noise", 48000, 48000, { 512 });
    EXPECT_LE (*std::max_element (noise.begin(), noise.end()), 0.5f);
    EXPECT_GE (*std::min_element (noise.begin(), noise.end()), -0.5f);
    // Without this lower bound, silent noise would meet the two limits above.
    EXPECT_GT (*std::max_element (noise.begin(), noise.end()), 0.49f);
}

TEST (GeneratedSignal, Refusals)
{
    // 30000 Hz lies above half the 48 kHz rate. "sweep:20" lacks a part and counts as an unknown
    // signal, while "sweep:20:x" has the right shape and fails on its number.
    const struct { const char* description; juce::int64 length; const char* error; } cases[] = {
        { "sine:440", 0, "signal length must be positive" },
        { "sine:30000", 10, "bad sine frequency: 30000" },
        { "sweep:20", 10, "unknown signal 'sweep:20' (sine:FREQ, sweep:F0:F1, noise, impulse, silence)" },
        { "sweep:20:x", 10, "bad sweep frequencies: sweep:20:x" },
        { "noise:1", 10, "unknown signal 'noise:1' (sine:FREQ, sweep:F0:F1, noise, impulse, silence)" },
    };
    for (const auto& c : cases)
    {
        juce::String error;
        EXPECT_EQ (GeneratedSignal::create (c.description, 48000.0, c.length, 0.5f, error), nullptr) << c.description;
        EXPECT_EQ (error, juce::String (c.error));
    }
}
