#include "render/DryDelay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Whatever the runs a host gives, the dry pair comes out exactly latency samples later,
// each channel its own, and a new latency starts from silence.

namespace
{
struct Runs
{
    int latency;
    std::vector<int> sizes; // repeated until the signal ends
};

const Runs cases[] = {
    { 0, { 64 } },          { 1, { 1 } },      { 7, { 5, 3, 64, 1 } }, { 64, { 64 } },
    { 480, { 512, 100, 1 } }, { 480, { 32 } }, { 13, { 13, 12, 14, 0 } },
};

constexpr int total = 2000;

// Impulses at known places on the left, a ramp on the right: any shift or swap shows.
float leftIn (int i) { return i == 3 || i == 700 || i == 1500 ? 1.0f : 0.0f; }
float rightIn (int i) { return 0.001f * (float) (i + 1); }

void run (orvane::DryDelay& delay, const std::vector<int>& sizes, bool monoInput, std::vector<float>& outLeft,
          std::vector<float>& outRight)
{
    std::vector<float> inLeft (total), inRight (total);
    for (int i = 0; i < total; ++i)
    {
        inLeft[(size_t) i] = leftIn (i);
        inRight[(size_t) i] = monoInput ? leftIn (i) : rightIn (i);
    }

    outLeft.assign (total, -1.0f);
    outRight.assign (total, -1.0f);
    const float* right = monoInput ? inLeft.data() : inRight.data();

    for (int start = 0, k = 0; start < total; ++k)
    {
        const int n = std::min (sizes[(size_t) k % sizes.size()], total - start);
        delay.process (inLeft.data() + start, right + start, outLeft.data() + start, outRight.data() + start, n);
        start += n;
    }
}

void expectDelayedBy (int latency, bool monoInput, const std::vector<float>& outLeft, const std::vector<float>& outRight)
{
    for (int i = 0; i < total; ++i)
    {
        const bool arrived = i >= latency;
        ASSERT_EQ (outLeft[(size_t) i], arrived ? leftIn (i - latency) : 0.0f) << "left, sample " << i;
        ASSERT_EQ (outRight[(size_t) i], arrived ? (monoInput ? leftIn (i - latency) : rightIn (i - latency)) : 0.0f)
            << "right, sample " << i;
    }
}

TEST (DryDelay, DelaysByExactlyTheLatencyInAnyRuns)
{
    for (const auto& c : cases)
        for (const bool mono : { false, true })
        {
            SCOPED_TRACE ("latency " + std::to_string (c.latency) + (mono ? ", one input for both" : ""));
            orvane::DryDelay delay;
            delay.prepare (c.latency);
            std::vector<float> left, right;
            run (delay, c.sizes, mono, left, right);
            expectDelayedBy (c.latency, mono, left, right);
        }
}

// A new latency, longer or shorter, delays by itself from the start: nothing held from before.
TEST (DryDelay, ANewLatencyStartsFromSilence)
{
    orvane::DryDelay delay;
    std::vector<float> left, right;
    delay.prepare (100);
    run (delay, { 256 }, false, left, right);

    for (const int latency : { 300, 100, 17, 0, 17 })
    {
        SCOPED_TRACE ("latency " + std::to_string (latency));
        delay.prepare (latency);
        run (delay, { 256, 3 }, false, left, right);
        expectDelayedBy (latency, false, left, right);
    }

    delay.clear();
    run (delay, { 64 }, false, left, right);
    expectDelayedBy (17, false, left, right);
}
} // namespace
