#pragma once

#include <cstdint>
#include <vector>

namespace orvane::test
{
// White noise that every run and every machine draws alike: a 32-bit linear congruential
// generator, its top 24 bits as the value, so that every value is exact in a float.
class TestNoise
{
public:
    explicit TestNoise (std::uint32_t seed) noexcept : state (seed) {}

    // Uniform in [0, 1).
    float unit() noexcept
    {
        step();
        return (float) (state >> 8) / 16777216.0f;
    }

    // Uniform in [-1, 1).
    float next() noexcept
    {
        step();
        return (float) (state >> 8) / 8388608.0f - 1.0f;
    }

    // Uniform in [lo, hi).
    float between (float lo, float hi) noexcept { return lo + (hi - lo) * unit(); }

private:
    void step() noexcept { state = state * 1664525u + 1013904223u; }

    std::uint32_t state;
};

// count values of TestNoise (seed), in [-1, 1).
inline std::vector<float> whiteNoise (size_t count, std::uint32_t seed)
{
    TestNoise noise (seed);
    std::vector<float> v (count);

    for (auto& s : v)
        s = noise.next();

    return v;
}
} // namespace orvane::test
