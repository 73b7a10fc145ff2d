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
    // The consecutive samples that share one pass over the filters, one more for a run's
    // last group rather than a pass for one sample.
    static constexpr int maxGroup = 4;

    // For a run of count consecutive samples, oldest first, into outLeft and outRight: the
    // inner products of the two filters with each sample's input window (window[k]: the input
    // of k samples ago), the window of the run's sample s being newest + count - 1 - s. The
    // samples are taken maxGroup at a time, each pass over the filters serving a group. While
    // ramping, left += stepLeft and right += stepRight tap by tap once per sample, each sample
    // seeing the filters after its own step.
    void (*rampAndConvolve) (const float* newest, float* left, float* right, const float* stepLeft,
                             const float* stepRight, int taps, int count, float* outLeft, float* outRight);
    void (*convolve) (const float* newest, const float* left, const float* right, int taps, int count,
                      float* outLeft, float* outRight);

    // target = exactLerp (exactLerp (lowA, lowB, columnFraction), exactLerp (highA, highB,
    // columnFraction), rowFraction), tap by tap; unless current is null, also step = (target -
    // current) / divisor in the same pass.
    void (*interpolate) (const float* lowA, const float* lowB, const float* highA, const float* highB,
                         float columnFraction, float rowFraction, int taps, float* target, const float* current,
                         float divisor, float* step);

    // target[k] = sum over j < FractionalDelayKernel::taps of coefficients[j] shape[k - j], for
    // k < taps (shape readable from taps - 1 values before it); unless current is null, also
    // step = (target - current) / divisor in the same pass.
    void (*place) (const float* shape, const float* coefficients, int taps, float* target, const float* current,
                   float divisor, float* step);

    // The instruction set these kernels were compiled for, e.g. "AVX2".
    const char* targetName = "";

    // The best set of kernels for this processor (or for the targets a test allows).
    static BinauralKernels forThisProcessor();
};
} // namespace orvane
