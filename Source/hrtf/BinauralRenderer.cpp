/*
 * Turns mono input into a left and a right signal by convolving it with two filters that follow
 * the source's direction and the selected response set. prepare sizes the buffers and has to come
 * first; reset jumps straight to a direction, while renderBlock glides there. For each run of
 * samples, renderBlock lets advanceFilters decide whether to aim again, asks samplesTogether how
 * far nothing else happens, books those samples and hands them to the kernels. Aiming writes the
 * target filters and the per-sample steps, and the convolution adds the steps to current as it
 * goes. The three countdowns tie these methods together: each counts samples, and a run may not
 * cross a direction check or the end of a ramp.
 */
#include "BinauralRenderer.h"

#include "ExactLerp.h"
#include "FractionalDelayKernel.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>

namespace orvane
{
// The four grid points around a direction and the weights between them.
struct GridCell
{
    // The zero defaults matter: aimFilters uses a default cell for a set that does not fit, and
    // with both fractions zero the interpolation returns its first corner unchanged.
    int lowerRow = 0, upperRow = 0, column = 0, nextColumn = 0;
    float rowFraction = 0.0f, columnFraction = 0.0f;
};

namespace
{
constexpr double directionChecksPerSecond = 1500.0;
constexpr int setChangeLatencyMultiple = 10;
constexpr float unchangedDirectionDegrees = 0.01f;

// An infinite angle would become NaN in fmod, and converting NaN to an int row or column is
// undefined, so such angles count as 0.
float finiteOrZero (float v) noexcept { return std::isfinite (v) ? v : 0.0f; }

GridCell gridCellAround (float azimuth, float elevation) noexcept
{
    using namespace HrtfGrid;

    azimuth = finiteOrZero (azimuth);
    elevation = finiteOrZero (elevation);

    GridCell cell;

    // fmod keeps the sign of its input, hence the added turn. Were the grid 72 columns of 5
    // degrees starting at 0, azimuth -2 would become 358, e 71.6, column 71 with fraction 0.6, and
    // the next column would wrap to 0.
    float a = std::fmod (azimuth, fullTurnDegrees);
    if (a < 0.0f)
        a += fullTurnDegrees;

    const float e = (a - azimuthStartDegrees) / azimuthStepDegrees;
    const float columnFloor = std::floor (e);
    cell.column = (int) columnFloor % azimuthCount;
    cell.nextColumn = (cell.column + 1) % azimuthCount;
    cell.columnFraction = e - columnFloor;

    const float w = elevation < lowestElevationDegrees
                      ? 0.0f
                      : (std::min (elevation, highestElevationDegrees) - elevationStartDegrees) / elevationStepDegrees;
    // On the last row upperRow equals lowerRow, so no row past the table is read. The fraction is
    // taken from the clamped row; should it leave the range from 0 up to 1, interpolate switches
    // to its general formula.
    cell.lowerRow = std::clamp ((int) std::floor (w), 0, elevationCount - 1);
    cell.upperRow = std::min (cell.lowerRow, elevationCount - 2) + 1;
    cell.rowFraction = w - (float) cell.lowerRow;
    return cell;
}

// Does no bounds check: aimFilters compares the set's size with tapCount before any corner is
// read.
const float* responseAt (const PreparedProfile& set, int row, int column, int ear, int tapCount) noexcept
{
    const auto direction = HrtfGrid::directionIndex (row, column);
    return set.data.data() + RuntimeProfileFormat::bodyIndex (direction, ear, 0, (size_t) tapCount);
}

float onsetAt (const PreparedProfile& set, int row, int column, int ear) noexcept
{
    return set.onsets[HrtfGrid::directionIndex (row, column) * 2 + (size_t) ear];
}

// Unaligned sets have empty onsets. Testing for the exact size also keeps every index onsetAt
// forms within the vector.
bool isAligned (const PreparedProfile& set) noexcept
{
    return set.onsets.size() == (size_t) HrtfGrid::directionCount * 2;
}
} // namespace

BinauralRenderer::BinauralRenderer (const HrtfSetStore& store)
    : sets (store), kernels (BinauralKernels::forThisProcessor())
{
}

void BinauralRenderer::prepare (double sampleRate, HrtfProfile selected)
{
    currentIdentity = 0;
    tapCount = sets.getTapCount();
    latencySamples = sets.getLatencySamples();

    // With no sets ready the buffers are not set up, and only the identity, tap count and latency
    // have been taken over.
    if (! sets.isReady())
        return;

    for (auto* v : { &targetLeft, &targetRight })
        v->assign ((size_t) tapCount, 0.0f);

    constexpr size_t lineFloats = 64 / sizeof (float);
    // Rounds each filter up to whole 64-byte lines of 16 floats: 100 taps take (100 + 15) / 16 *
    // 16 = 112. The extra line in the block leaves room to move its start to a boundary.
    const size_t stride = ((size_t) tapCount + lineFloats - 1) / lineFloats * lineFloats;
    filterBlock.assign (4 * stride + lineFloats, 0.0f);
    const auto misalignment = reinterpret_cast<std::uintptr_t> (filterBlock.data()) % 64 / sizeof (float);
    // Data starting 4 floats past a boundary skips 12 more. The outer remainder turns a skip of 16
    // into 0 when the data is aligned already.
    float* aligned = filterBlock.data() + (lineFloats - misalignment) % lineFloats;

    for (int ear = 0; ear < 2; ++ear)
    {
        // These point into filterBlock, so resizing it anywhere else would leave them dangling.
        // The order is current left, current right, step left, step right.
        current[ear] = aligned + (size_t) ear * stride;
        step[ear] = aligned + (size_t) (2 + ear) * stride;
    }

    // Filled from the back towards the front, so that a window always lies in one piece with its
    // newest sample first. The size keeps the two ranges in pushInputs from overlapping when it
    // moves samples to the back.
    history.assign (2 * (size_t) tapCount + maxRun, 0.0f);
    // Zeros stay on both sides of the shape. place reads up to tapCount plus the kernel's length
    // before it and a little past its end, and those reads must find silence.
    alignedShapeOffset = (size_t) tapCount + FractionalDelayKernel::taps;
    alignedShape.assign (alignedShapeOffset + (size_t) tapCount + FractionalDelayKernel::taps, 0.0f);
    fractionalDelays = FractionalDelayKernel::table();
    kernels = BinauralKernels::forThisProcessor();

    // At 48000 Hz this gives 32 samples, at 44100 Hz 29. It is both the distance between direction
    // checks and the length of an ordinary ramp, so one ramp ends just as the next check comes.
    updateInterval = std::max (1, (int) std::lround (sampleRate / directionChecksPerSecond));

    // No custom set exists yet at this point.
    currentProfileId = factoryPositionOf ((int) selected) >= 0 ? selected : HrtfProfile::sadieKu100;
    reset (currentProfileId, 0.0f, 0.0f);
}

void BinauralRenderer::reset (HrtfProfile profile, float azimuth, float elevation) noexcept
{
    const auto custom = sets.readCustomRealtime();
    const auto alignedCustom = sets.readAlignedCustomRealtime();
    int chosen = (int) profile;
    // May change chosen, which is why the id is stored from it below and not from profile.
    const auto* set = setToRender (chosen, custom.get(), alignedCustom.get());

    if (set == nullptr)
        return;

    currentProfileId = static_cast<HrtfProfile> (chosen);
    currentIdentity = set->identity;

    // Computes the target only; copying it into current makes the filters start there without a
    // ramp. The steps are cleared separately, because aiming without a ramp leaves them alone.
    updateTarget (azimuth, elevation, *set);
    std::copy (targetLeft.begin(), targetLeft.end(), current[0]);
    std::copy (targetRight.begin(), targetRight.end(), current[1]);
    std::fill (step[0], step[0] + tapCount, 0.0f);
    std::fill (step[1], step[1] + tapCount, 0.0f);
    std::fill (history.begin(), history.end(), 0.0f);
    // Leaves exactly tapCount - 1 zeros behind the write position, the past that the first
    // sample's window needs.
    historyWriteIndex = (int) history.size() - tapCount + 1;
    updateCountdown = updateInterval;
    rampSamplesLeft = 0;
    profileChangeSamplesLeft = 0;
    lastAzimuth = azimuth;
    lastElevation = elevation;
}

void BinauralRenderer::updateTarget (float azimuth, float elevation, const PreparedProfile& profile) noexcept
{
    aimFilters (azimuth, elevation, profile, 0);
}

void BinauralRenderer::aimFilters (float azimuth, float elevation, const PreparedProfile& set, int rampSamples) noexcept
{
    // A set of another length (or none) would be read out of bounds: the target stays, and
    // the steps, if any, aim at it.
    const bool fits = tapCount >= 1 && set.data.size() == RuntimeProfileFormat::bodyValueCount ((size_t) tapCount);

    // Without a ramp there are no steps to compute, so nothing is left to do for a set that does
    // not fit.
    if (! fits && rampSamples == 0)
        return;

    const auto cell = fits ? gridCellAround (azimuth, elevation) : GridCell {};

    if (fits && isAligned (set))
        return aimAlignedFilters (cell, set, rampSamples);

    for (int ear = 0; ear < 2; ++ear)
    {
        float* target = (ear == 0 ? targetLeft : targetRight).data();
        const auto corner = [&] (int row, int column) {
            // If the set does not fit, all four corners are the target itself: the interpolation
            // writes it back unchanged and still computes steps from current towards it.
            return fits ? responseAt (set, row, column, ear, tapCount) : target;
        };

        // The steps start from where current really is, so rounding errors of earlier ramps are
        // corrected at the next aim and do not add up.
        kernels.interpolate (corner (cell.lowerRow, cell.column), corner (cell.lowerRow, cell.nextColumn),
                             corner (cell.upperRow, cell.column), corner (cell.upperRow, cell.nextColumn),
                             cell.columnFraction, cell.rowFraction, tapCount, target,
                             rampSamples > 0 ? current[ear] : nullptr, (float) rampSamples, step[ear]);
    }
}

// Interpolates shapes and onsets separately, then delays the blended shape by the blended onset.
// Blending responses with different onsets directly would mix shifted copies of the same peak.
void BinauralRenderer::aimAlignedFilters (const GridCell& cell, const PreparedProfile& set, int rampSamples) noexcept
{
    float* shape = alignedShape.data() + alignedShapeOffset;

    for (int ear = 0; ear < 2; ++ear)
    {
        const auto corner = [&] (int row, int column) { return responseAt (set, row, column, ear, tapCount); };
        // The shape is only an intermediate result, so no steps are asked for here; place computes
        // them from the delayed filter.
        kernels.interpolate (corner (cell.lowerRow, cell.column), corner (cell.lowerRow, cell.nextColumn),
                             corner (cell.upperRow, cell.column), corner (cell.upperRow, cell.nextColumn),
                             cell.columnFraction, cell.rowFraction, tapCount, shape, nullptr, 1.0f, nullptr);

        const auto onset = [&] (int row, int column) { return onsetAt (set, row, column, ear); };
        const float delay = exactLerp (exactLerp (onset (cell.lowerRow, cell.column),
                                                  onset (cell.lowerRow, cell.nextColumn), cell.columnFraction),
                                       exactLerp (onset (cell.upperRow, cell.column),
                                                  onset (cell.upperRow, cell.nextColumn), cell.columnFraction),
                                       cell.rowFraction);

        // In whole samples and the nearest of the kernel's phases.
        using FractionalDelayKernel::phases;
        // Rounding before splitting lets a fraction near 1 carry into the whole part. With 128
        // phases, a delay of 10.3 would give 1318 steps: 10 whole samples and phase 38. The clamp
        // also bounds how far before the shape place can read.
        const auto steps = (long) std::lround (std::clamp (delay, 0.0f, (float) tapCount) * (float) phases);
        const auto whole = (std::ptrdiff_t) (steps / phases);
        const float* coefficients = fractionalDelays + (size_t) (steps % phases) * FractionalDelayKernel::taps;

        float* target = (ear == 0 ? targetLeft : targetRight).data();
        // Tap k of the target reads shape[k - whole + lead - j] for each coefficient j, so a
        // larger onset moves the shape to later taps.
        kernels.place (shape - whole + FractionalDelayKernel::lead, coefficients, tapCount, target,
                       rampSamples > 0 ? current[ear] : nullptr, (float) rampSamples, step[ear]);
    }
}

void BinauralRenderer::renderBlock (int selected, const float* azimuths, const float* elevations, const float* mono,
                                    float* left, float* right, int numSamples) noexcept
{
    struct Arrays
    {
        const float *azimuths, *elevations;
    };

    const Arrays arrays { azimuths, elevations };
    // The lambda captures nothing, so it converts to a plain function pointer; the arrays travel
    // through context and need to live only until the call below returns.
    const DirectionSource directions { [] (const void* context, int i) noexcept {
                                          const auto* a = static_cast<const Arrays*> (context);
                                          return Direction { a->azimuths[i], a->elevations[i] };
                                      },
                                       &arrays };
    renderBlock (selected, directions, mono, left, right, numSamples);
}

void BinauralRenderer::renderBlock (int selected, const DirectionSource& directions, const float* mono, float* left,
                                    float* right, int numSamples) noexcept
{
    // Held for the whole run: a custom set replaced meanwhile stays alive until it ends.
    const auto custom = sets.readCustomRealtime();
    const auto alignedCustom = sets.readAlignedCustomRealtime();
    const auto* set = setToRender (selected, custom.get(), alignedCustom.get());

    if (set == nullptr)
    {
        std::fill (left, left + numSamples, 0.0f);
        std::fill (right, right + numSamples, 0.0f);
        return;
    }

    for (int i = 0; i < numSamples;)
    {
        // Handles sample i alone, and is the only place where a direction is read; directions
        // between checks are never asked for.
        const bool ramping = advanceFilters (*set, selected, directions, i);

        // Consecutive samples share one run when nothing happens between them: no direction
        // check and no end of a ramp.
        const int together = samplesTogether (numSamples - i, ramping);
        // advanceFilters has already counted the first sample of the run, so only the others are
        // booked here.
        skipBookkeeping (together - 1);
        convolveRun (mono + i, together, ramping, left + i, right + i);
        i += together;
    }
}

std::pair<float, float> BinauralRenderer::renderSample (int selected, float azimuth, float elevation,
                                                        float mono) noexcept
{
    float left = 0.0f, right = 0.0f;
    // Uses the same countdowns and history as a block, so single samples and blocks can be mixed
    // freely.
    renderBlock (selected, &azimuth, &elevation, &mono, &left, &right, 1);
    return { left, right };
}

const PreparedProfile* BinauralRenderer::setToRender (int& selected, const PreparedProfile* custom,
                                                     const SharedPreparedSet* alignedCustom) const noexcept
{
    // A factory set still being built: the one in use goes on until it is ready.
    if (sets.isPending (selected))
        selected = (int) currentProfileId;

    return sets.availableSet (selected, custom, alignedCustom);
}

bool BinauralRenderer::advanceFilters (const PreparedProfile& set, int selected, const DirectionSource& directions,
                                       int index) noexcept
{
    // The identity catches a set replaced under the same id, which the id alone would miss.
    if (selected != (int) currentProfileId || set.identity != currentIdentity)
    {
        currentProfileId = static_cast<HrtfProfile> (selected);
        currentIdentity = set.identity;
        // Must be set before checkDirection, which otherwise returns early for a source that has
        // not moved and would never aim at the new set.
        profileChangeSamplesLeft = setChangeSamples();
        const auto d = directions.at (directions.context, index);
        checkDirection (d.azimuth, d.elevation, set);
    }
    else if (updateCountdown-- <= 1)
    {
        const auto d = directions.at (directions.context, index);
        checkDirection (d.azimuth, d.elevation, set);
    }

    // Read before the decrement, so the last sample of a ramp still takes its step.
    const bool ramping = rampSamplesLeft > 0;

    if (ramping)
        --rampSamplesLeft;

    if (profileChangeSamplesLeft > 0)
        --profileChangeSamplesLeft;

    return ramping;
}

int BinauralRenderer::setChangeSamples() const noexcept
{
    // Computed in long long because ten times the latency could overflow an int. The change lasts
    // at least one check interval.
    const auto samples = std::max ((long long) setChangeLatencyMultiple * latencySamples, (long long) updateInterval);
    return (int) std::min (samples, (long long) INT_MAX);
}

void BinauralRenderer::checkDirection (float azimuth, float elevation, const PreparedProfile& set) noexcept
{
    updateCountdown = updateInterval;

    // Azimuths need not lie within one turn. A NaN fails every comparison below, so it
    // counts as a change and can never leave the filters stuck.
    const float d = std::fmod (std::abs (azimuth - lastAzimuth), HrtfGrid::fullTurnDegrees);
    // Takes the shorter way round: from 359 to 1 degree d is 358, and the turn is 2.
    const float turn = std::min (HrtfGrid::fullTurnDegrees - d, d);

    if (turn <= unchangedDirectionDegrees && std::abs (elevation - lastElevation) <= unchangedDirectionDegrees
        && profileChangeSamplesLeft <= 0)
        return;

    // Stored only when the filters are aimed again, so a slow drift adds up against the old
    // direction until it exceeds the threshold.
    lastAzimuth = azimuth;
    lastElevation = elevation;

    // During a set change the steps aim at the end of the transition, so it ends on time.
    rampSamplesLeft = std::max (1, profileChangeSamplesLeft > 0 ? profileChangeSamplesLeft : updateInterval);
    aimFilters (azimuth, elevation, set, rampSamplesLeft);
}

int BinauralRenderer::samplesTogether (int remaining, bool ramping) const noexcept
{
    // After this sample, no direction check for updateCountdown - 1 samples and the ramp,
    // if any, goes on for rampSamplesLeft more.
    int together = std::min ({ remaining, maxRun, updateCountdown });

    // The current sample's step is already taken off rampSamplesLeft, hence the + 1. A run past
    // the ramp's end would keep adding steps and overshoot the target.
    if (ramping)
        together = std::min (together, rampSamplesLeft + 1);
    else if (rampSamplesLeft > 0)
        together = 1;

    return std::max (1, together);
}

// What advanceFilters does on samples that samplesTogether let through: neither a set change
// nor a direction check happens, and a ramp under way does not end before them.
void BinauralRenderer::skipBookkeeping (int samples) noexcept
{
    updateCountdown -= samples;
    rampSamplesLeft = std::max (0, rampSamplesLeft - samples);
    profileChangeSamplesLeft = std::max (0, profileChangeSamplesLeft - samples);
}

void BinauralRenderer::pushInputs (const float* mono, int count) noexcept
{
    // Out of room in front: the samples the oldest window of the run needs move to the back.
    if (historyWriteIndex < count)
    {
        const int kept = tapCount - 1;
        // Keeps the tapCount - 1 newest samples: together with the first new input they fill that
        // sample's window.
        std::copy (history.begin() + historyWriteIndex, history.begin() + historyWriteIndex + kept,
                   history.end() - kept);
        historyWriteIndex = (int) history.size() - kept;
    }

    for (int j = 0; j < count; ++j)
        history[(size_t) --historyWriteIndex] = mono[j];
}

// The filters take their ramp steps, if any, on the way into the convolution.
void BinauralRenderer::convolveRun (const float* mono, int count, bool ramping, float* left, float* right) noexcept
{
    // The input is copied before any output is written, so left or right may be the same buffer as
    // mono.
    pushInputs (mono, count);
    const float* newest = history.data() + historyWriteIndex;

    if (ramping)
        kernels.rampAndConvolve (newest, current[0], current[1], step[0], step[1], tapCount, count, left, right);
    else
        kernels.convolve (newest, current[0], current[1], tapCount, count, left, right);
}
} // namespace orvane
