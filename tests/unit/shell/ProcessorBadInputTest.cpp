#include "shell/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <vector>

// What a faulty upstream plug-in or host sends (NaN, infinities, absurd levels, broken
// coordinates or rates) never leaves the processor's filters, histories or delays
// poisoned: every output sample is finite and bounded, and once the responses' length
// (320 samples at 48 kHz) has passed after the last bad sample the output is that of a
// processor that never saw it.
namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 480;
constexpr int badStart = 1000;           // as in the report that found the fault
constexpr int responseLength = 320;      // the longest memory: the binaural history
constexpr float outputBound = 1.0e5f;    // +100 dBFS, far below any float overflow
constexpr float nanSample = std::numeric_limits<float>::quiet_NaN();
constexpr float infSample = std::numeric_limits<float>::infinity();

struct BadInput
{
    const char* what;
    int length;                                // samples from badStart
    std::function<float (int i, int ch)> value; // i counts from badStart
};

struct Mode
{
    const char* what;
    std::function<void (PlayingProcessor&)> setUp;
};

float cleanInput (int n, int ch)
{
    return 0.5f * (float) std::sin (2.0 * juce::MathConstants<double>::pi * (ch == 0 ? 440.0 : 660.0) * n / rate);
}

const BadInput badInputs[] = {
    { "one NaN", 1, [] (int, int) { return nanSample; } },
    { "one +Inf", 1, [] (int, int) { return infSample; } },
    { "one -Inf", 1, [] (int, int) { return -infSample; } },
    { "one 1e30", 1, [] (int, int) { return 1.0e30f; } },
    { "one -1e30 on the right only", 1, [] (int, int ch) { return ch == 1 ? -1.0e30f : 0.25f; } },
    { "the largest float", 1, [] (int, int) { return std::numeric_limits<float>::max(); } },
    { "a block of NaN", blockSize, [] (int, int) { return nanSample; } },
    { "NaN on the left only, 100 samples", 100, [] (int, int ch) { return ch == 0 ? nanSample : 0.25f; } },
    { "alternating +Inf and -Inf", 200, [] (int i, int) { return i % 2 == 0 ? infSample : -infSample; } },
    { "1e30 for 1000 samples", 1000, [] (int, int) { return 1.0e30f; } },
    { "NaN, Inf and 1e30 mixed", 300, [] (int i, int) { return i % 3 == 0 ? nanSample : (i % 3 == 1 ? -infSample : 1.0e30f); } },
};

const Mode modes[] = {
    { "stereo, moving", [] (PlayingProcessor&) {} },
    { "stereo, behind and below",
      [] (PlayingProcessor& p) { p.setRaw ("pathOn", 0); p.setRaw ("y", 1.0f); p.setRaw ("z", -1.0f); } },
    { "stereo, half dry", [] (PlayingProcessor& p) { p.setRaw ("dryWet", 50.0f); } },
    { "stereo, dry only", [] (PlayingProcessor& p) { p.setRaw ("dryWet", 0.0f); } },
    { "centre, passed through", [] (PlayingProcessor& p) { p.setRaw ("pathOn", 0); } },
    { "empty path, passed through", [] (PlayingProcessor& p) { p.publish ({}); } },
    { "binaural, moving", [] (PlayingProcessor& p) { p.setRaw ("binauralHQ", 1); } },
    { "binaural, half dry", [] (PlayingProcessor& p) { p.setRaw ("binauralHQ", 1); p.setRaw ("dryWet", 50.0f); } },
    { "binaural, dry only", [] (PlayingProcessor& p) { p.setRaw ("binauralHQ", 1); p.setRaw ("dryWet", 0.0f); } },
    { "binaural, FABIAN above", [] (PlayingProcessor& p)
      { p.setRaw ("binauralHQ", 1); p.setRaw ("hrtfProfile", 2); p.setRaw ("pathOn", 0); p.setRaw ("z", 1.0f); } },
};

struct Outcome
{
    int firstNonFinite = -1;   // sample index from the bad input's start, -1 when none
    float largest = 0.0f;
    int lastDifference = -1;   // last sample, from the same start, where the output differs from the clean run
};

// One processor meets every bad input in turn, a second apart, beside one that is fed
// silence in their place; the outcome of each is measured up to the next.
std::vector<Outcome> run (const Mode& mode)
{
    constexpr int spacing = 2400; // longer than any bad input plus the response length
    constexpr int totalBlocks = (badStart + spacing * (int) std::size (badInputs)) / blockSize + 1;

    PlayingProcessor tested (rate, blockSize), reference (rate, blockSize);
    mode.setUp (tested);
    mode.setUp (reference);

    std::vector<Outcome> outcomes (std::size (badInputs));

    for (int b = 0; b < totalBlocks; ++b)
    {
        for (auto* p : { &tested, &reference })
        {
            p->head.ppq = b * blockSize * 2.0 / rate; // 120 bpm
            p->head.playing = true;
            p->buffer.setSize (2, blockSize, false, false, true);
        }

        for (int i = 0; i < blockSize; ++i)
        {
            const int n = b * blockSize + i;
            const int k = std::clamp ((n - badStart) / spacing, 0, (int) std::size (badInputs) - 1);
            const int offset = n - badStart - k * spacing;
            const auto& bad = badInputs[k];
            const bool isBad = offset >= 0 && offset < bad.length;

            for (int ch = 0; ch < 2; ++ch)
            {
                tested.buffer.setSample (ch, i, isBad ? bad.value (offset, ch) : cleanInput (n, ch));
                reference.buffer.setSample (ch, i, isBad ? 0.0f : cleanInput (n, ch));
            }
        }

        tested.processor.processBlock (tested.buffer, tested.midi);
        reference.processor.processBlock (reference.buffer, reference.midi);

        for (int i = 0; i < blockSize; ++i)
        {
            const int n = b * blockSize + i;
            const int k = std::clamp ((n - badStart) / spacing, 0, (int) std::size (badInputs) - 1);
            const int offset = n - badStart - k * spacing;
            auto& outcome = outcomes[(size_t) k];

            for (int ch = 0; ch < 2; ++ch)
            {
                const float out = tested.buffer.getSample (ch, i);

                if (! std::isfinite (out) && outcome.firstNonFinite < 0)
                    outcome.firstNonFinite = offset;

                outcome.largest = std::max (outcome.largest, std::abs (out));

                if (std::abs (out - reference.buffer.getSample (ch, i)) > 1.0e-6f)
                    outcome.lastDifference = offset;
            }
        }
    }

    return outcomes;
}
} // namespace

TEST (ProcessorBadInput, RecoversWithinTheResponseLengthInEveryMode)
{
    for (const auto& mode : modes)
    {
        const auto outcomes = run (mode);

        for (size_t k = 0; k < outcomes.size(); ++k)
        {
            SCOPED_TRACE (std::string (mode.what) + ", " + badInputs[k].what);
            EXPECT_EQ (outcomes[k].firstNonFinite, -1);
            EXPECT_LE (outcomes[k].largest, outputBound);
            EXPECT_LT (outcomes[k].lastDifference, badInputs[k].length + responseLength);
        }
    }
}

// Coordinates that are not finite (a stored path may hold any number) and sample rates
// that cannot be one give finite output, in stereo and in binaural mode.
TEST (ProcessorBadInput, BrokenCoordinatesAndRatesGiveFiniteOutput)
{
    struct Case
    {
        const char* what;
        std::function<void (PlayingProcessor&)> setUp;
    };

    const auto pathThrough = [] (float x, float y, float z) {
        return [=] (PlayingProcessor& p) { p.publish ({ { -1.0f, 0.0f, 0.0f, 0.0 }, { x, y, z, 1.0 } }); };
    };
    const auto preparedAt = [] (double badRate) {
        return [=] (PlayingProcessor& p) { p.processor.prepareToPlay (badRate, blockSize); };
    };

    const Case cases[] = {
        { "a point at NaN", pathThrough (nanSample, 0.0f, 0.0f) },
        { "a point at +Inf", pathThrough (infSample, 0.0f, 0.0f) },
        { "a point at -Inf height", pathThrough (0.0f, 0.0f, -infSample) },
        { "a point far outside", pathThrough (1.0e30f, -1.0e30f, 1.0e30f) },
        { "prepared at NaN Hz", preparedAt (std::numeric_limits<double>::quiet_NaN()) },
        { "prepared at 0 Hz", preparedAt (0.0) },
        { "prepared at -48000 Hz", preparedAt (-48000.0) },
        { "prepared at 1e300 Hz", preparedAt (1.0e300) },
        { "prepared at +Inf Hz", preparedAt (std::numeric_limits<double>::infinity()) },
    };

    for (const bool binaural : { false, true })
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE (std::string (c.what) + (binaural ? ", binaural" : ", stereo"));
            PlayingProcessor p (rate, blockSize);
            p.setRaw ("binauralHQ", binaural ? 1.0f : 0.0f);
            c.setUp (p);

            bool allFinite = true;

            for (int b = 0; b < 50; ++b)
            {
                p.block (b * 0.02, true, 0.5f);

                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < blockSize; ++i)
                        allFinite = allFinite && std::isfinite (p.buffer.getSample (ch, i));
            }

            EXPECT_TRUE (allFinite);
        }
    }
}

// Subnormal numbers cost a hundred times a normal one on x86: none comes out, neither
// from a decaying filter nor from a subnormal input.
TEST (ProcessorBadInput, OutputHoldsNoSubnormals)
{
    for (const bool binaural : { false, true })
    {
        SCOPED_TRACE (binaural ? "binaural" : "stereo");
        PlayingProcessor p (rate, blockSize);
        p.setRaw ("binauralHQ", binaural ? 1.0f : 0.0f);
        p.setRaw ("pathOn", 0);
        p.setRaw ("y", 1.0f); // behind: the low-pass is heard

        int subnormals = 0;

        for (int b = 0; b < 200; ++b)
        {
            // A loud block, then the smallest numbers a float holds, as a long release.
            p.block (b * 0.02, true, b == 0 ? 1000.0f : std::numeric_limits<float>::denorm_min() * (float) (b % 7));

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < blockSize; ++i)
                    subnormals += std::fpclassify (p.buffer.getSample (ch, i)) == FP_SUBNORMAL ? 1 : 0;
        }

        EXPECT_EQ (subnormals, 0);
    }
}
