// Compiled once per instruction set by Highway (foreach_target re-includes this file).
// The file is built without floating-point contraction, so that every kernel except the
// convolution rounds exactly as the plain per-tap arithmetic does.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "hrtf/BinauralKernels.cpp"
#include <hwy/foreach_target.h>

#include <hwy/highway.h>

#include "hrtf/BinauralKernels.h"
#include "hrtf/ExactLerp.h"
#include "hrtf/FractionalDelayKernel.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

HWY_BEFORE_NAMESPACE();
namespace orvane
{
namespace HWY_NAMESPACE
{
namespace hn = hwy::HWY_NAMESPACE;

using Tag = hn::ScalableTag<float>;
using Vec = hn::Vec<Tag>;

// The compilers like to fold a load into each instruction that uses it; in these
// load-bound loops a value used twice is loaded once.
HWY_INLINE void keepInRegister (Vec& v)
{
#if HWY_ARCH_X86 && HWY_TARGET != HWY_EMU128 && HWY_TARGET != HWY_SCALAR
    asm ("" : "+x"(v.raw));
#else
    (void) v;
#endif
}

// The filters of a group of consecutive samples (one to four) against their input
// windows, the window of each sample starting one slot before the previous one's. Each
// ear of each sample sums into one accumulator, block of lanes after block of lanes, then
// the leftover taps one by one: a sample gets the same result in a group of any size.
// While ramping, the filters take one step per sample on the way. The loops over the
// group's samples are unrolled, so that the sums stay in registers.
template <bool ramp, size_t samples, typename Filter = std::conditional_t<ramp, float, const float>>
struct FilterPass
{
    const float* HWY_RESTRICT first; // window of the group's first (oldest) sample
    Filter* HWY_RESTRICT left;
    Filter* HWY_RESTRICT right;
    const float* HWY_RESTRICT stepLeft;
    const float* HWY_RESTRICT stepRight;

    HWY_INLINE void run (int taps, float* HWY_RESTRICT out) const
    {
        const Tag d;
        const size_t n = (size_t) taps;
        const size_t lanes = hn::Lanes (d);
        Vec sumLeft[samples], sumRight[samples];
        size_t k = 0;

        #pragma GCC unroll 8
        for (size_t j = 0; j < samples; ++j)
            sumLeft[j] = sumRight[j] = hn::Zero (d);

        for (; k + lanes <= n; k += lanes)
        {
            Vec l = hn::LoadU (d, left + k), r = hn::LoadU (d, right + k);
            Vec sl, sr;
            keepInRegister (l);
            keepInRegister (r);

            if constexpr (ramp)
            {
                sl = hn::LoadU (d, stepLeft + k);
                sr = hn::LoadU (d, stepRight + k);
                keepInRegister (sl);
                keepInRegister (sr);
            }

            #pragma GCC unroll 8
            for (size_t j = 0; j < samples; ++j)
            {
                Vec h = hn::LoadU (d, first - j + k);
                keepInRegister (h);

                if constexpr (ramp)
                {
                    l = hn::Add (l, sl);
                    r = hn::Add (r, sr);
                }

                sumLeft[j] = hn::MulAdd (l, h, sumLeft[j]);
                sumRight[j] = hn::MulAdd (r, h, sumRight[j]);
            }

            if constexpr (ramp)
            {
                hn::StoreU (l, d, left + k);
                hn::StoreU (r, d, right + k);
            }
        }

        float sums[2 * samples];

        #pragma GCC unroll 8
        for (size_t j = 0; j < samples; ++j)
        {
            sums[2 * j] = hn::GetLane (hn::SumOfLanes (d, sumLeft[j]));
            sums[2 * j + 1] = hn::GetLane (hn::SumOfLanes (d, sumRight[j]));
        }

        for (; k < n; ++k)
        {
            float l = left[k], r = right[k];

            #pragma GCC unroll 8
            for (size_t j = 0; j < samples; ++j)
            {
                if constexpr (ramp)
                {
                    l += stepLeft[k];
                    r += stepRight[k];
                }

                sums[2 * j] += l * first[k - j];
                sums[2 * j + 1] += r * first[k - j];
            }

            if constexpr (ramp)
            {
                left[k] = l;
                right[k] = r;
            }
        }

        #pragma GCC unroll 8
        for (size_t i = 0; i < 2 * samples; ++i)
            out[i] = sums[i];
    }
};

// The run's samples, oldest first, in groups of maxGroup and one group of the rest (up to
// maxGroup + 1): sample s sees the window newest + count - 1 - s.
template <bool ramp, typename Filter>
void filterRun (const float* newest, Filter* left, Filter* right, const float* stepLeft, const float* stepRight,
                int taps, int count, float* outLeft, float* outRight)
{
    constexpr int group = BinauralKernels::maxGroup;
    float out[2 * (group + 1)];
    int s = 0;

    const auto emit = [&] (int n) {
        for (int j = 0; j < n; ++j)
        {
            outLeft[s + j] = out[2 * j];
            outRight[s + j] = out[2 * j + 1];
        }

        s += n;
    };

    // A last sample alone would cost a whole pass: it joins the last group instead.
    for (; s + group <= count && count - s != group + 1;)
    {
        FilterPass<ramp, group, Filter> { newest + count - 1 - s, left, right, stepLeft, stepRight }.run (taps, out);
        emit (group);
    }

    const float* first = newest + count - 1 - s;

    switch (count - s)
    {
        case group + 1:
            FilterPass<ramp, group + 1, Filter> { first, left, right, stepLeft, stepRight }.run (taps, out);
            return emit (group + 1);
        case 3: FilterPass<ramp, 3, Filter> { first, left, right, stepLeft, stepRight }.run (taps, out); return emit (3);
        case 2: FilterPass<ramp, 2, Filter> { first, left, right, stepLeft, stepRight }.run (taps, out); return emit (2);
        case 1: FilterPass<ramp, 1, Filter> { first, left, right, stepLeft, stepRight }.run (taps, out); return emit (1);
        default: return;
    }
}

void rampAndConvolve (const float* newest, float* left, float* right, const float* stepLeft, const float* stepRight,
                      int taps, int count, float* outLeft, float* outRight)
{
    filterRun<true, float> (newest, left, right, stepLeft, stepRight, taps, count, outLeft, outRight);
}

void convolve (const float* newest, const float* left, const float* right, int taps, int count, float* outLeft,
               float* outRight)
{
    filterRun<false, const float> (newest, left, right, nullptr, nullptr, taps, count, outLeft, outRight);
}

// exactLerp without branches: both formulas are computed and the same tests select one.
// The responses are finite, so hardware minimum and maximum may stand in for std::min and
// std::max where they are used: away from zero, when p and q have the same sign.
inline Vec exactLerpLanes (Tag d, Vec p, Vec q, float t)
{
    const Vec zero = hn::Zero (d);
    const Vec vt = hn::Set (d, t);
    const Vec acrossZero = hn::Add (hn::Mul (vt, q), hn::Mul (hn::Set (d, 1.0f - t), p));
    const Vec v = hn::Add (p, hn::Mul (vt, hn::Sub (q, p)));

    // (t > 1) == (q > p) ? std::max (v, q) : std::min (v, q)
    const auto rising = hn::Gt (q, p);
    const Vec bounded = t > 1.0f ? hn::IfThenElse (rising, hn::Max (v, q), hn::Min (v, q))
                                 : hn::IfThenElse (rising, hn::Min (v, q), hn::Max (v, q));
    const Vec sameSign = t == 1.0f ? q : bounded;

    const auto straddles = hn::And (hn::Le (hn::Min (p, q), zero), hn::Ge (hn::Max (p, q), zero));
    return hn::IfThenElse (straddles, acrossZero, sameSign);
}

// The lanes of yes where mask's sign bit is set, of no elsewhere.
HWY_INLINE Vec ifSignBit (Vec mask, Vec yes, Vec no)
{
    const hn::RebindToSigned<Tag> di;
    auto m = hn::BitCast (di, mask);
#if HWY_TARGET == HWY_SSSE3
    m = hn::BroadcastSignBit (m); // its select needs whole lanes
#endif
    return hn::BitCast (Tag(), hn::IfNegativeThenElse (m, hn::BitCast (di, yes), hn::BitCast (di, no)));
}

// The same for 0 <= t < 1, the only fractions a grid cell has, with most tests on sign bits
// instead of comparisons. For p and q of one sign, v lies between them or just beyond q: it is
// bounded by q exactly when v - q has the sign of q - p. The formula across zero is the one
// where the signs differ or q is zero; p zero gives t q either way.
struct FractionLerp
{
    FractionLerp (Tag d, float t) : vt (hn::Set (d, t)), rest (hn::Set (d, 1.0f - t)), zero (hn::Zero (d)) {}

    Vec operator() (Vec p, Vec q) const
    {
        const Vec acrossZero = hn::Add (hn::Mul (vt, q), hn::Mul (rest, p));
        const Vec rise = hn::Sub (q, p);
        const Vec v = hn::Add (p, hn::Mul (vt, rise));
        const Vec bounded = ifSignBit (hn::Xor (hn::Sub (v, q), rise), v, q);
        const Vec straddles = hn::Or (hn::Xor (p, q), hn::VecFromMask (Tag(), hn::Eq (q, zero)));
        return ifSignBit (straddles, acrossZero, bounded);
    }

    Vec vt, rest, zero;
};

struct AnyLerp
{
    AnyLerp (Tag tag, float fraction) : d (tag), t (fraction) {}
    Vec operator() (Vec p, Vec q) const { return exactLerpLanes (d, p, q, t); }

    Tag d;
    float t;
};

bool isFraction (float t) { return t >= 0.0f && t < 1.0f; }

// The four corners of a grid cell, and what the interpolation between them aims at.
struct Cell
{
    const float *lowA, *lowB, *highA, *highB;
    float columnFraction, rowFraction;
};

// target = the interpolation of the cell at each tap; with current, also step = (target -
// current) / divisor, computed in the same pass.
template <typename ColumnLerp, typename RowLerp>
void aimTaps (const Cell& c, ColumnLerp column, RowLerp row, size_t n, float* target, const float* current,
              float divisor, float* step)
{
    const Tag d;
    const size_t lanes = hn::Lanes (d);
    size_t k = 0;

    // Dividing by a power of two and multiplying by its inverse round the same exact value,
    // and a multiplication costs a fraction of a division: the ramps of 32, 64 or 128 samples.
    int exponent = 0;
    const bool powerOfTwo = divisor > 0.0f && std::frexp (divisor, &exponent) == 0.5f;
    const Vec by = hn::Set (d, powerOfTwo ? 1.0f / divisor : divisor);

    const auto aim = [&] (Vec v, size_t at) {
        hn::StoreU (v, d, target + at);

        if (current == nullptr)
            return;

        const Vec difference = hn::Sub (v, hn::LoadU (d, current + at));
        hn::StoreU (powerOfTwo ? hn::Mul (difference, by) : hn::Div (difference, by), d, step + at);
    };

    if (c.rowFraction == 0.0f)
        for (; k + lanes <= n; k += lanes)
            aim (column (hn::LoadU (d, c.lowA + k), hn::LoadU (d, c.lowB + k)), k);
    else if (c.columnFraction == 0.0f)
        for (; k + lanes <= n; k += lanes)
            aim (row (hn::LoadU (d, c.lowA + k), hn::LoadU (d, c.highA + k)), k);
    else
        // In blocks, the columns first: each pass's chain of dependent operations stays short
        // enough for the processor to overlap many taps.
        for (constexpr size_t block = 64; k + lanes <= n;)
        {
            HWY_ALIGN float low[block], high[block];
            const size_t count = std::min (block, (n - k) / lanes * lanes);

            for (size_t i = 0; i < count; i += lanes)
            {
                hn::Store (column (hn::LoadU (d, c.lowA + k + i), hn::LoadU (d, c.lowB + k + i)), d, low + i);
                hn::Store (column (hn::LoadU (d, c.highA + k + i), hn::LoadU (d, c.highB + k + i)), d, high + i);
            }

            for (size_t i = 0; i < count; i += lanes)
                aim (row (hn::Load (d, low + i), hn::Load (d, high + i)), k + i);

            k += count;
        }

    for (; k < n; ++k)
    {
        target[k] = exactLerp (exactLerp (c.lowA[k], c.lowB[k], c.columnFraction),
                               exactLerp (c.highA[k], c.highB[k], c.columnFraction), c.rowFraction);

        if (current != nullptr)
            step[k] = (target[k] - current[k]) / divisor;
    }
}

// exactLerp (p, q, 0) is p, so a direction on a row or a column of the grid takes one
// interpolation instead of three: the common case of a source in the horizontal plane.
void aim (const Cell& c, int taps, float* target, const float* current, float divisor, float* step)
{
    const Tag d;
    const auto n = (size_t) taps;

    if (isFraction (c.columnFraction) && isFraction (c.rowFraction))
        aimTaps (c, FractionLerp (d, c.columnFraction), FractionLerp (d, c.rowFraction), n, target, current, divisor,
                 step);
    else
        aimTaps (c, AnyLerp (d, c.columnFraction), AnyLerp (d, c.rowFraction), n, target, current, divisor, step);
}

void interpolate (const float* lowA, const float* lowB, const float* highA, const float* highB, float columnFraction,
                  float rowFraction, int taps, float* target, const float* current, float divisor, float* step)
{
    aim ({ lowA, lowB, highA, highB, columnFraction, rowFraction }, taps, target, current, divisor, step);
}

void place (const float* shape, const float* coefficients, int taps, float* target, const float* current,
            float divisor, float* step)
{
    constexpr int width = FractionalDelayKernel::taps;
    const Tag d;
    const auto n = (size_t) taps;
    const size_t lanes = hn::Lanes (d);
    const Vec by = hn::Set (d, divisor);
    Vec c[width];

    for (int j = 0; j < width; ++j)
        c[j] = hn::Set (d, coefficients[j]);

    size_t k = 0;

    for (; k + lanes <= n; k += lanes)
    {
        Vec sum = hn::Mul (c[0], hn::LoadU (d, shape + k));

        for (int j = 1; j < width; ++j)
            sum = hn::MulAdd (c[j], hn::LoadU (d, shape + k - j), sum);

        hn::StoreU (sum, d, target + k);

        if (current != nullptr)
            hn::StoreU (hn::Div (hn::Sub (sum, hn::LoadU (d, current + k)), by), d, step + k);
    }

    for (; k < n; ++k)
    {
        float sum = coefficients[0] * shape[k];

        for (int j = 1; j < width; ++j)
            sum += coefficients[j] * shape[(std::ptrdiff_t) k - j];

        target[k] = sum;

        if (current != nullptr)
            step[k] = (sum - current[k]) / divisor;
    }
}

const char* targetName() { return hwy::TargetName (HWY_TARGET); }
} // namespace HWY_NAMESPACE
} // namespace orvane
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace orvane
{
HWY_EXPORT (rampAndConvolve);
HWY_EXPORT (convolve);
HWY_EXPORT (interpolate);
HWY_EXPORT (place);
HWY_EXPORT (targetName);

BinauralKernels BinauralKernels::forThisProcessor()
{
    // Resolved here, off the audio thread, so that later calls go straight to the kernels.
    hwy::GetChosenTarget().Update (hwy::SupportedTargets());

    BinauralKernels k;
    k.rampAndConvolve = &HWY_DYNAMIC_DISPATCH (rampAndConvolve);
    k.convolve = &HWY_DYNAMIC_DISPATCH (convolve);
    k.interpolate = &HWY_DYNAMIC_DISPATCH (interpolate);
    k.place = &HWY_DYNAMIC_DISPATCH (place);
    k.targetName = HWY_DYNAMIC_DISPATCH (targetName)();
    return k;
}
} // namespace orvane
#endif
