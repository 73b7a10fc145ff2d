#pragma once

#include <cstdint>

namespace orvane
{
// The renderer's inner loops, compiled for several instruction sets; the best one this
// processor runs is chosen at run time. Every kernel gives the same values as the plain
// per-tap arithmetic, except that the convolution sums its products in another order (the
// same for every sample, however many are rendered together).
struct BinauralKernels
{
    // left += stepLeft and right += stepRight tap by tap, then out = the two filters'
    // inner products with the input window (window[k]: the input of k samples ago).
    void (*rampAndConvolve) (const float* window, float* left, float* right, const float* stepLeft,
                             const float* stepRight, int taps, float* out);

    // out = the inner products of the two filters with the input window.
    void (*convolve) (const float* window, const float* left, const float* right, int taps, float* out);

    // The same for two or four consecutive samples, oldest first: the window of sample j
    // is first - j, and out = { left 0, right 0, left 1, right 1, ... }. While ramping the
    // filters take one step per sample, each sample seeing them after its own step.
    void (*rampAndConvolveTwo) (const float* first, float* left, float* right, const float* stepLeft,
                                const float* stepRight, int taps, float* out);
    void (*convolveTwo) (const float* first, const float* left, const float* right, int taps, float* out);
    void (*rampAndConvolveFour) (const float* first, float* left, float* right, const float* stepLeft,
                                 const float* stepRight, int taps, float* out);
    void (*convolveFour) (const float* first, const float* left, const float* right, int taps, float* out);

    // target = exactLerp (exactLerp (lowA, lowB, columnFraction), exactLerp (highA, highB,
    // columnFraction), rowFraction), tap by tap.
    void (*interpolate) (const float* lowA, const float* lowB, const float* highA, const float* highB,
                         float columnFraction, float rowFraction, int taps, float* target);

    // step = (target - current) / divisor, tap by tap.
    void (*divideSteps) (const float* target, const float* current, float divisor, int taps, float* step);

    // The instruction set these kernels were compiled for, e.g. "AVX2".
    const char* targetName = "";

    // The best set of kernels for this processor (or for the targets a test allows).
    static BinauralKernels forThisProcessor();
};
} // namespace orvane
