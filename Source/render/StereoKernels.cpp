// Compiled once per instruction set by Highway (foreach_target re-includes this file), without
// floating-point contraction: the products and sums round as the scalar arithmetic does.
#undef HWY_TARGET_INCLUDE
// foreach_target includes this path once for each further instruction set, so it has to resolve
// from the include directories and change if the file moves.
#define HWY_TARGET_INCLUDE "render/StereoKernels.cpp"
#include <hwy/foreach_target.h>

#include <hwy/contrib/math/math-inl.h>
#include <hwy/highway.h>

#include "render/StereoKernels.h"
#include "render/StereoSoundDesign.h"

// Code from here to HWY_AFTER_NAMESPACE is compiled with the current target's instructions;
// HWY_NAMESPACE differs on each pass, which keeps the repeated definitions apart.
HWY_BEFORE_NAMESPACE();
namespace orvane
{
namespace HWY_NAMESPACE
{
namespace hn = hwy::HWY_NAMESPACE;
namespace design = stereoDesign;

using Tag = hn::ScalableTag<float>;
using Vec = hn::Vec<Tag>;

// How far behind the source is: 0 in front.
Vec backOf (Tag d, Vec y) { return hn::IfThenElse (hn::Gt (y, hn::Zero (d)), y, hn::Zero (d)); }

// Behind, the cut-off falls from 20 kHz towards 5 kHz; height moves it up, depth down.
Vec backCoefficientOf (Tag d, Vec back, Vec z, Vec radiansPerHz)
{
    const auto zero = hn::Zero (d), one = hn::Set (d, 1.0f);
    const auto lowestCutoff = hn::Set (d, design::lowestBackCutoffHz);
    const auto highestCutoff = hn::Set (d, design::highestBackCutoffHz);
    // The slope depends on the sign of z, but both sides give a shift of 0 at z = 0, so the
    // cut-off does not jump there.
    const auto hzPerHeight = hn::IfThenElse (hn::Ge (z, zero), hn::Set (d, design::cutoffRiseAboveHz),
                                             hn::Set (d, design::cutoffFallBelowHz));
    const auto heightShift = hn::Mul (z, hzPerHeight);
    const auto backShift = hn::Mul (hn::Set (d, design::backCutoffDropHz), back);
    auto cutoff = hn::Add (hn::Sub (highestCutoff, backShift), heightShift);
    // Clamped after both shifts are summed, so height cannot push the cut-off outside the two
    // limits.
    cutoff = hn::IfThenElse (hn::Lt (cutoff, lowestCutoff), lowestCutoff,
                             hn::IfThenElse (hn::Lt (highestCutoff, cutoff), highestCutoff, cutoff));
    // One-pole coefficient 1 - exp(-2 pi f / rate), the minus sign being already in radiansPerHz:
    // at 48 kHz, 5 kHz gives about 0.48 and 20 kHz about 0.93.
    return hn::Sub (one, hn::CallExp (d, hn::Mul (cutoff, radiansPerHz)));
}

Vec levelOf (Tag d, Vec back, Vec z)
{
    const auto loudest = hn::Set (d, 1.0f), quietest = hn::Set (d, design::quietestLevel);
    // The absolute value makes a source above and one equally far below lose the same level.
    const auto level = hn::Sub (hn::Sub (loudest, hn::Mul (hn::Set (d, design::backLevelDrop), back)),
                                hn::Mul (hn::Set (d, design::heightLevelDrop), hn::Abs (z)));
    return hn::IfThenElse (hn::Lt (level, quietest), quietest,
                           hn::IfThenElse (hn::Lt (loudest, level), loudest, level));
}

// Loads the coordinates as they are, so they must already be finite and within -1..1; beyond that
// the cosine below could turn negative.
void coefficients (StereoKernels::Run& run, int numSamples, float sampleRate)
{
    const Tag d;
    const size_t lanes = hn::Lanes (d);
    const auto zero = hn::Zero (d), one = hn::Set (d, 1.0f);
    const auto halfPi = hn::Set (d, 1.570796327f);
    const auto radiansPerHz = hn::Set (d, -6.283185307f / sampleRate);

    // Steps by whole vectors: with 8 lanes and 10 samples, entries 0 to 15 are read and written,
    // so the arrays need room past the run's end.
    for (size_t i = 0; i < (size_t) numSamples; i += lanes)
    {
        const auto x = hn::LoadU (d, run.x + i), y = hn::LoadU (d, run.y + i), z = hn::LoadU (d, run.z + i);

        // Only the far side is attenuated, by cos (|x| pi / 2).
        const auto gain = hn::CallCos (d, hn::Mul (hn::Abs (x), halfPi));
        // x = 0.5 gives the left cos (pi / 4), about 0.707, and the right 1; at x = 0 both strict
        // tests fail and both sides stay at 1.
        hn::StoreU (hn::IfThenElse (hn::Gt (x, zero), gain, one), d, run.gainLeft + i);
        hn::StoreU (hn::IfThenElse (hn::Lt (x, zero), gain, one), d, run.gainRight + i);

        const auto back = backOf (d, y);
        hn::StoreU (backCoefficientOf (d, back, z, radiansPerHz), d, run.backCoefficient + i);

        // The mirror image of backOf: at most one of front and back is non-zero for a given y.
        const auto front = hn::IfThenElse (hn::Lt (y, zero), hn::Neg (y), zero);
        hn::StoreU (hn::Mul (hn::Set (d, design::presenceLift), front), d, run.presence + i);
        const auto trebleWeight = hn::IfThenElse (hn::Ge (z, zero), hn::Set (d, design::trebleAbove),
                                                  hn::Set (d, design::trebleBelow));
        hn::StoreU (hn::Mul (trebleWeight, z), d, run.height + i);

        hn::StoreU (levelOf (d, back, z), d, run.level + i);
    }
}

// A coordinate as it comes, clamped to -1..1; one that is not finite counts as the centre.
Vec usableUnit (Tag d, const float* v)
{
    const auto raw = hn::LoadU (d, v);
    // Tested before the clamp, so that infinity becomes 0 and not 1; NaN fails the comparison and
    // becomes 0 too, while a finite 3 is clamped to 1.
    const auto finite = hn::IfThenElseZero (hn::Le (hn::Abs (raw), hn::Set (d, hwy::HighestValue<float>())), raw);
    return hn::Min (hn::Max (finite, hn::Set (d, -1.0f)), hn::Set (d, 1.0f));
}

// Works from raw coordinates, cleaning them as they are loaded without storing them back; the
// gains, presence and height in the run keep their earlier values.
void filterCoefficients (StereoKernels::Run& run, int numSamples, float sampleRate)
{
    const Tag d;
    const size_t lanes = hn::Lanes (d);
    const auto radiansPerHz = hn::Set (d, -6.283185307f / sampleRate);

    for (size_t i = 0; i < (size_t) numSamples; i += lanes)
    {
        const auto z = usableUnit (d, run.z + i);
        const auto back = backOf (d, usableUnit (d, run.y + i));
        hn::StoreU (backCoefficientOf (d, back, z, radiansPerHz), d, run.backCoefficient + i);
        hn::StoreU (levelOf (d, back, z), d, run.level + i);
    }
}

// Needs the side's input and both of its low-passed copies in the run, along with the gains,
// presence and height from coefficients. The level is not applied to the result.
void colour (StereoKernels::Run& run, int side, int numSamples)
{
    const hn::ScalableTag<float> d;
    const size_t lanes = hn::Lanes (d);
    const auto threshold = hn::Set (d, design::backThreshold);
    const float* gain = side == 0 ? run.gainLeft : run.gainRight;
    const float* input = run.input[side];
    const float* backLowpass = run.backLowpass[side];
    const float* presenceLowpass = run.presenceLowpass[side];

    for (size_t i = 0; i < (size_t) numSamples; i += lanes)
    {
        const auto in = hn::LoadU (d, input + i);
        // Input minus its low-pass leaves the treble, taken from the unfiltered input even when
        // the base below is the back low-pass.
        const auto treble = hn::Sub (in, hn::LoadU (d, presenceLowpass + i));
        const auto base = hn::IfThenElse (hn::Gt (hn::LoadU (d, run.y + i), threshold),
                                          hn::LoadU (d, backLowpass + i), in);
        // With base and input 1, presence low-pass 0.6, presence 0.5 and height 0, the treble is
        // 0.4 and the sum 1.2.
        const auto coloured = hn::Add (hn::Add (base, hn::Mul (hn::LoadU (d, run.presence + i), treble)),
                                       hn::Mul (hn::LoadU (d, run.height + i), treble));
        hn::StoreU (hn::Mul (hn::LoadU (d, gain + i), coloured), d, run.wet[side] + i);
    }
}
// The level alone, from raw coordinates, for when no filter coefficients are needed.
void levels (StereoKernels::Run& run, int numSamples)
{
    const Tag d;
    const size_t lanes = hn::Lanes (d);

    for (size_t i = 0; i < (size_t) numSamples; i += lanes)
        hn::StoreU (levelOf (d, backOf (d, usableUnit (d, run.y + i)), usableUnit (d, run.z + i)), d, run.level + i);
}
} // namespace HWY_NAMESPACE
} // namespace orvane
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace orvane
{
// Builds the table of each target's version, which the dispatch below looks up; it belongs in the
// single HWY_ONCE pass, after all targets are compiled.
HWY_EXPORT (coefficients);
HWY_EXPORT (colour);
HWY_EXPORT (filterCoefficients);
HWY_EXPORT (levels);

StereoKernels StereoKernels::forThisProcessor()
{
    // Has to precede the dispatch: until a target is chosen, the table yields an entry that
    // detects the processor when called, and that would be the address stored.
    hwy::GetChosenTarget().Update (hwy::SupportedTargets());
    // coefficients and filterCoefficients share a signature, so swapping them would still compile.
    return { &HWY_DYNAMIC_DISPATCH (coefficients), &HWY_DYNAMIC_DISPATCH (colour),
             &HWY_DYNAMIC_DISPATCH (filterCoefficients), &HWY_DYNAMIC_DISPATCH (levels) };
}
} // namespace orvane
#endif
