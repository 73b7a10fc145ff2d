#include "hrtf/MinimumPhase.h"
#include "support/TestNoise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

// Responses whose zeros are known: a factor 1 + a z^-1 (|a| < 1) is minimum phase; its
// mirror a + z^-1 has the same magnitude with the zero outside the unit circle. The
// minimum-phase form of any product of them is the product of the 1 + a z^-1.

namespace
{
constexpr int taps = 64;

struct Zeros
{
    const char* what;
    double gain;
    std::vector<double> a;
    std::vector<bool> mirrored;
};

const Zeros cases[] = {
    { "an impulse stays an impulse", 1.0, {}, {} },
    { "1 + 0.5/z stays itself", 1.0, { 0.5 }, { false } },
    { "0.5 + 1/z becomes 1 + 0.5/z", 1.0, { 0.5 }, { true } },
    { "-0.8 + 1/z becomes 1 - 0.8/z", 1.0, { -0.8 }, { true } },
    { "two zeros, one mirrored, gain 2", 2.0, { 0.6, -0.3 }, { true, false } },
    { "three zeros, all mirrored, gain 0.5", 0.5, { 0.7, 0.4, -0.9 }, { true, true, true } },
};

std::vector<float> product (const Zeros& z, bool minimumPhase)
{
    std::vector<double> p { z.gain };

    for (size_t i = 0; i < z.a.size(); ++i)
    {
        const bool mirror = z.mirrored[i] && ! minimumPhase;
        const double now = mirror ? z.a[i] : 1.0, later = mirror ? 1.0 : z.a[i];
        std::vector<double> next (p.size() + 1, 0.0);

        for (size_t k = 0; k < p.size(); ++k)
        {
            next[k] += now * p[k];
            next[k + 1] += later * p[k];
        }

        p = next;
    }

    std::vector<float> response (taps, 0.0f);
    for (size_t k = 0; k < p.size(); ++k)
        response[k] = (float) p[k];
    return response;
}

void expectResponse (const std::vector<float>& got, const std::vector<float>& expected, const char* what)
{
    SCOPED_TRACE (what);
    for (int k = 0; k < taps; ++k)
        EXPECT_NEAR (got[(size_t) k], expected[(size_t) k], 1.0e-5f) << "tap " << k;
}

// Each case in a pair with the next, so that the two of a pair never mix.
TEST (MinimumPhase, KnownZerosComeBackInsideTheUnitCircle)
{
    orvane::MinimumPhase minimumPhase (taps);
    const int count = (int) std::size (cases);

    for (int c = 0; c < count; ++c)
    {
        const auto& first = cases[c];
        const auto& second = cases[(c + 1) % count];
        auto a = product (first, false), b = product (second, false);
        minimumPhase.transformPair (a.data(), b.data(), taps);

        expectResponse (a, product (first, true), first.what);
        expectResponse (b, product (second, true), second.what);
    }
}

TEST (MinimumPhase, SilenceStaysSilentBesideASound)
{
    orvane::MinimumPhase minimumPhase (taps);
    std::vector<float> silent (taps, 0.0f), sound = product (cases[2], false);
    minimumPhase.transformPair (silent.data(), sound.data(), taps);

    expectResponse (silent, std::vector<float> (taps, 0.0f), "silence");
    expectResponse (sound, product (cases[2], true), cases[2].what);
}

double magnitudeAt (const std::vector<float>& x, double turns)
{
    std::complex<double> sum;
    for (size_t t = 0; t < x.size(); ++t)
        sum += (double) x[t] * std::polar (1.0, -2.0 * M_PI * turns * (double) t);
    return std::abs (sum);
}

// A late, noisy response: the same magnitude at every frequency, the same energy, and
// at every tap at least as much of it arrived as in the original (the minimum-phase
// response's energy comes first).
TEST (MinimumPhase, KeepsTheMagnitudeAndBringsTheEnergyForward)
{
    constexpr int length = 128, lateBy = 20;
    orvane::test::TestNoise noise (41);
    std::vector<float> late (length, 0.0f), other (length, 0.0f);
    for (int k = lateBy; k < length; ++k)
        late[(size_t) k] = noise.next() * (float) std::exp (-(k - lateBy) / 15.0);
    other[0] = 1.0f;

    auto result = late;
    orvane::MinimumPhase (length).transformPair (result.data(), other.data(), length);

    for (int bin = 0; bin <= 64; ++bin)
    {
        const double turns = bin / 128.0;
        EXPECT_NEAR (20.0 * std::log10 (magnitudeAt (result, turns) / magnitudeAt (late, turns)), 0.0, 0.05)
            << "at " << turns << " of the sampling rate";
    }

    double before = 0.0, after = 0.0;
    for (int k = 0; k < length; ++k)
    {
        before += (double) late[(size_t) k] * late[(size_t) k];
        after += (double) result[(size_t) k] * result[(size_t) k];
        EXPECT_GE (after, before * (1.0 - 1.0e-4)) << "energy by tap " << k;
    }

    EXPECT_NEAR (after / before, 1.0, 1.0e-4);
}
} // namespace
