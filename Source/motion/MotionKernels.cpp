// Compiled once per instruction set by Highway (foreach_target re-includes this file), without
// floating-point contraction: every product and sum rounds as the scalar arithmetic does.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "motion/MotionKernels.cpp"
#include <hwy/foreach_target.h>

#include <hwy/highway.h>

#include "motion/MotionKernels.h"

HWY_BEFORE_NAMESPACE();
namespace orvane
{
namespace HWY_NAMESPACE
{
namespace hn = hwy::HWY_NAMESPACE;

// Gives each sample the result of DrawnPathClock::progressAt, a vector of doubles at a time. The
// last store may pass count, so progress needs room for count rounded up to whole vectors.
void progressRun (const DrawnPathClock& clock, int first, int count, float* progress)
{
    const hn::ScalableTag<double> d;
    const hn::Rebind<float, decltype (d)> f;
    const size_t lanes = hn::Lanes (d);
    const auto window = clock.wrap.window();
    const auto zero = hn::Zero (d);
    const auto cycle = hn::Set (d, window.cycle), twoCycles = hn::Set (d, 2.0 * window.cycle);
    const auto base = hn::Set (d, window.base), twoBases = hn::Set (d, 2.0 * window.base);
    const auto pathCycle = hn::Set (d, clock.pathCycle);

    for (size_t i = 0; i < (size_t) count; i += lanes)
    {
        const auto index = hn::Iota (d, (double) first + (double) i);
        const auto samplePpq = hn::Add (hn::Set (d, clock.blockPpq), hn::Mul (index, hn::Set (d, clock.beatsPerSample)));
        const auto sinceStart = hn::Sub (samplePpq, hn::Set (d, clock.playStartPpq));
        // Same choice as std::max (sinceStart, 0.0): samples before the start count as zero
        // elapsed beats.
        auto elapsed = hn::IfThenElse (hn::Lt (sinceStart, zero), zero, sinceStart);
        // An all-false mask, since zero is never less than itself; only the looping branch can set
        // lanes in it.
        auto needsFmod = hn::Lt (zero, zero);

        if (clock.loop)
        {
            // CycleWrap's cases, the ones without fmod.
            const auto d0 = hn::Sub (elapsed, base);
            // Between base and twice base, the subtraction giving d0 is exact in floating point.
            // Without a valid base the mask is empty, whatever d0 holds.
            const auto inBase = hn::And (hn::And (hn::Ge (elapsed, base), hn::Le (elapsed, twoBases)),
                                         window.baseValid ? hn::Eq (zero, zero) : hn::Lt (zero, zero));
            const auto beyondTwo = hn::Not (hn::Lt (elapsed, twoCycles));
            // Later selections override earlier ones, so the smallest range wins. With cycle 4 and
            // base 16, elapsed 3 stays 3, 5 becomes 1, 18 becomes 2 and 21 becomes 5 - 4 = 1.
            auto wrapped = hn::IfThenElse (hn::Lt (d0, cycle), d0, hn::Sub (d0, cycle));
            wrapped = hn::IfThenElse (hn::Lt (elapsed, twoCycles), hn::Sub (elapsed, cycle), wrapped);
            wrapped = hn::IfThenElse (hn::Lt (elapsed, cycle), elapsed, wrapped);
            // AndNot inverts its first argument: lanes at two cycles or more that the base cannot
            // settle. With cycle 4 and base 16, elapsed 25 has d0 = 9, not below 8, so it is
            // marked.
            needsFmod = hn::AndNot (hn::And (inBase, hn::Lt (d0, twoCycles)), beyondTwo);
            elapsed = wrapped;
        }
        else
        {
            elapsed = hn::IfThenElse (hn::Lt (elapsed, pathCycle), elapsed, pathCycle);
        }

        hn::StoreU (hn::DemoteTo (f, hn::Div (elapsed, pathCycle)), f, progress + i);

        // One marked lane sends the whole vector through the scalar code, overwriting what was
        // just stored. This loop stops at count, unlike the store.
        if (! hn::AllFalse (d, needsFmod))
            for (size_t j = i; j < std::min (i + lanes, (size_t) count); ++j)
                progress[j] = clock.progressAt (first + (int) j);
    }
}
// Vector form of lerp between two path points. Whole vectors are read from length, so it must be
// readable past count; the surplus results are dropped when copying to out.
void alongSegment (const MotionPoint& a, const MotionPoint& b, float start, float span, const float* length,
                   int count, MotionPoint* out)
{
    const hn::ScalableTag<double> d;
    // As many float lanes as double lanes, so each fraction promotes to exactly one beat.
    const hn::Rebind<float, decltype (d)> f;
    const size_t lanes = hn::Lanes (f);
    const auto vStart = hn::Set (f, start), vSpan = hn::Set (f, span);
    const auto ax = hn::Set (f, a.x), ay = hn::Set (f, a.y), az = hn::Set (f, a.z);
    const auto dx = hn::Set (f, b.x - a.x), dy = hn::Set (f, b.y - a.y), dz = hn::Set (f, b.z - a.z);
    const auto aBeat = hn::Set (d, a.beat), dBeat = hn::Set (d, b.beat - a.beat);
    HWY_ALIGN float x[hn::MaxLanes (f)], y[hn::MaxLanes (f)], z[hn::MaxLanes (f)];
    HWY_ALIGN double beat[hn::MaxLanes (d)];

    for (size_t i = 0; i < (size_t) count; i += lanes)
    {
        const auto fraction = hn::Div (hn::Sub (hn::LoadU (f, length + i), vStart), vSpan);
        hn::Store (hn::Add (ax, hn::Mul (dx, fraction)), f, x);
        hn::Store (hn::Add (ay, hn::Mul (dy, fraction)), f, y);
        hn::Store (hn::Add (az, hn::Mul (dz, fraction)), f, z);
        // Beats are interpolated in double from the float fraction, as the scalar lerp does when
        // given a single fraction.
        hn::Store (hn::Add (aBeat, hn::Mul (dBeat, hn::PromoteTo (d, fraction))), d, beat);

        for (size_t j = 0; j < lanes && i + j < (size_t) count; ++j)
            out[i + j] = { x[j], y[j], z[j], beat[j] };
    }
}
} // namespace HWY_NAMESPACE
} // namespace orvane
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace orvane
{
HWY_EXPORT (progressRun);
HWY_EXPORT (alongSegment);

MotionKernels MotionKernels::forThisProcessor()
{
    // Choosing the target must come before the pointers are taken. Otherwise they could be the
    // table's initial entry, which detects the processor when called, instead of the chosen
    // kernels.
    hwy::GetChosenTarget().Update (hwy::SupportedTargets());
    return { &HWY_DYNAMIC_DISPATCH (progressRun), &HWY_DYNAMIC_DISPATCH (alongSegment) };
}
} // namespace orvane
#endif
