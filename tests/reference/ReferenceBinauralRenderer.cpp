/*
 * Turns mono samples into a left and right signal by convolving them with a pair of filters that
 * glide towards the response for the current set and direction. For a rendered sample the code
 * first decides whether the set or direction needs a fresh look, then moves the filters one ramp
 * step, then convolves, all on buffers of one tap count. The sets belong to a store held by
 * reference, which must outlive the renderer. Call prepare once the store is ready, and again if
 * its tap count changes, because the buffers are sized only there.
 */
#include "ReferenceBinauralRenderer.h"

#include "hrtf/ExactLerp.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>

namespace orvane::test
{
namespace
{
constexpr double directionChecksPerSecond = 1500.0;
constexpr int setChangeLatencyMultiple = 10;
// Measured from the last direction acted upon, not from the last check, so slow drift adds up: at
// 0.004 degrees per check, the third check sees 0.012 and starts a ramp.
constexpr float unchangedDirectionDegrees = 0.01f;

float finiteOrZero (float v) noexcept { return std::isfinite (v) ? v : 0.0f; }

// The four grid points around a direction and the weights between them.
struct GridCell
{
    int lowerRow = 0, upperRow = 0, column = 0, nextColumn = 0;
    float rowFraction = 0.0f, columnFraction = 0.0f;
};

// Non-finite angles count as 0. Grid points lie 10 degrees apart both ways, so azimuth -5 (355)
// and elevation 25 become column position 35.5 and row position 11.5, with both fractions 0.5.
GridCell gridCellAround (float azimuth, float elevation) noexcept
{
    using RuntimeProfileFormat::azimuthCount;
    using RuntimeProfileFormat::elevationCount;

    azimuth = finiteOrZero (azimuth);
    elevation = finiteOrZero (elevation);

    GridCell cell;

    float a = std::fmod (azimuth, 360.0f);
    if (a < 0.0f)
        a += 360.0f;

    const float e = a / 10.0f;
    const float columnFloor = std::floor (e);
    // The modulo also catches a tiny negative angle, for which adding 360 rounds to exactly 360.
    cell.column = (int) columnFloor % azimuthCount;
    cell.nextColumn = (cell.column + 1) % azimuthCount;
    cell.columnFraction = e - columnFloor;

    const float w = elevation < -90.0f ? 0.0f : (std::min (elevation, 90.0f) + 90.0f) / 10.0f;
    cell.lowerRow = std::clamp ((int) std::floor (w), 0, elevationCount - 1);
    // In the top row both rows are the same one, which keeps the lookup inside the set.
    cell.upperRow = std::min (cell.lowerRow, elevationCount - 2) + 1;
    cell.rowFraction = w - (float) cell.lowerRow;
    return cell;
}

// Blends along azimuth within each row, then between the two rows. Low values 1 and 3 and high
// values 5 and 7, with column fraction 0.5 and row fraction 0.25, give 2 and 6, then 3.
void interpolateEar (const PreparedProfile& set, const GridCell& cell, int ear, int tapCount, float* target) noexcept
{
    const auto response = [&] (int row, int column) {
        const auto direction = (size_t) (row * RuntimeProfileFormat::azimuthCount + column);
        return set.data.data() + RuntimeProfileFormat::bodyIndex (direction, ear, 0, (size_t) tapCount);
    };

    const float* lowA = response (cell.lowerRow, cell.column);
    const float* lowB = response (cell.lowerRow, cell.nextColumn);
    const float* highA = response (cell.upperRow, cell.column);
    const float* highB = response (cell.upperRow, cell.nextColumn);

    for (int k = 0; k < tapCount; ++k)
        target[k] = exactLerp (exactLerp (lowA[k], lowB[k], cell.columnFraction),
                               exactLerp (highA[k], highB[k], cell.columnFraction),
                               cell.rowFraction);
}
} // namespace

ReferenceBinauralRenderer::ReferenceBinauralRenderer (const HrtfSetStore& store) : sets (store) {}

void ReferenceBinauralRenderer::prepare (double sampleRate, HrtfProfile selected)
{
    currentIdentity = 0;
    tapCount = sets.getTapCount();
    latencySamples = sets.getLatencySamples();

    if (! sets.isReady())
        return;

    // The ramp and convolution loops index these buffers by tap without bounds checks, so all of
    // them must have the same length.
    for (auto* v : { &history, &currentLeft, &currentRight, &targetLeft, &targetRight, &stepLeft, &stepRight })
        v->assign ((size_t) tapCount, 0.0f);

    // 48000 Hz gives 32 samples between checks. The lower limit of 1 keeps the ramp length, which
    // is used as a divisor, above zero at very low rates.
    updateInterval = std::max (1, (int) std::lround (sampleRate / directionChecksPerSecond));

    // No custom set exists yet at this point.
    currentProfileId = factoryPositionOf ((int) selected) >= 0 ? selected : HrtfProfile::sadieKu100;
    reset (currentProfileId, 0.0f, 0.0f);
}

void ReferenceBinauralRenderer::reset (HrtfProfile profile, float azimuth, float elevation) noexcept
{
    const auto custom = sets.readCustomRealtime();
    const auto* set = sets.availableSet ((int) profile, custom.get());

    if (set == nullptr)
        return;

    currentProfileId = profile;
    currentIdentity = set->identity;

    // The target must be computed before it is copied, so that the filters start on the new
    // direction with nothing left to ramp.
    updateTarget (azimuth, elevation, *set);
    std::copy (targetLeft.begin(), targetLeft.end(), currentLeft.begin());
    std::copy (targetRight.begin(), targetRight.end(), currentRight.begin());

    std::fill (stepLeft.begin(), stepLeft.end(), 0.0f);
    std::fill (stepRight.begin(), stepRight.end(), 0.0f);
    std::fill (history.begin(), history.end(), 0.0f);
    historyWriteIndex = 0;
    updateCountdown = updateInterval;
    rampSamplesLeft = 0;
    profileChangeSamplesLeft = 0;
    lastAzimuth = azimuth;
    lastElevation = elevation;
}

void ReferenceBinauralRenderer::updateTarget (float azimuth, float elevation, const PreparedProfile& profile) noexcept
{
    // A set of another length (or none) would be read out of bounds.
    if (tapCount < 1 || profile.data.size() != RuntimeProfileFormat::bodyValueCount ((size_t) tapCount))
        return;

    const auto cell = gridCellAround (azimuth, elevation);
    interpolateEar (profile, cell, 0, tapCount, targetLeft.data());
    interpolateEar (profile, cell, 1, tapCount, targetRight.data());
}

void ReferenceBinauralRenderer::renderBlock (int selected, const float* azimuths, const float* elevations,
                                             const float* mono, float* left, float* right, int numSamples) noexcept
{
    // Held for the whole run: a custom set replaced meanwhile stays alive until it ends.
    const auto custom = sets.readCustomRealtime();
    const auto* set = sets.availableSet (selected, custom.get());

    // The angles only reach the filters on samples where a check falls; those in between are not
    // read into any state.
    for (int i = 0; i < numSamples; ++i)
        std::tie (left[i], right[i]) = set != nullptr ? renderOne (*set, selected, azimuths[i], elevations[i], mono[i])
                                                       : std::make_pair (0.0f, 0.0f);
}

std::pair<float, float> ReferenceBinauralRenderer::renderSample (int selected, float azimuth, float elevation,
                                                                 float mono) noexcept
{
    float left = 0.0f, right = 0.0f;
    renderBlock (selected, &azimuth, &elevation, &mono, &left, &right, 1);
    return { left, right };
}

std::pair<float, float> ReferenceBinauralRenderer::renderOne (const PreparedProfile& set, int selected, float azimuth,
                                                              float elevation, float mono) noexcept
{
    // The identity is compared as well as the number, so a custom set replaced by another one
    // under the same number still gets a transition.
    if (selected != (int) currentProfileId || set.identity != currentIdentity)
    {
        currentProfileId = static_cast<HrtfProfile> (selected);
        currentIdentity = set.identity;
        profileChangeSamplesLeft = setChangeSamples();
        checkDirection (azimuth, elevation, set);
    }
    else if (updateCountdown-- <= 1)
    {
        checkDirection (azimuth, elevation, set);
    }

    // Comes after the check so that a new ramp takes its first step on this very sample. A ramp of
    // one interval then finishes just before the next check.
    advanceRamp();

    if (profileChangeSamplesLeft > 0)
        --profileChangeSamplesLeft;

    return convolve (mono);
}

int ReferenceBinauralRenderer::setChangeSamples() const noexcept
{
    // A latency of 40 samples gives a transition of 400. The wide type keeps the product from
    // overflowing, and the transition lasts at least one check interval.
    const auto samples = std::max ((long long) setChangeLatencyMultiple * latencySamples, (long long) updateInterval);
    return (int) std::min (samples, (long long) INT_MAX);
}

void ReferenceBinauralRenderer::checkDirection (float azimuth, float elevation, const PreparedProfile& set) noexcept
{
    updateCountdown = updateInterval;

    // Azimuths need not lie within one turn. A NaN fails every comparison below, so it
    // counts as a change and can never leave the filters stuck.
    const float d = std::fmod (std::abs (azimuth - lastAzimuth), 360.0f);
    // Takes the shorter way round: from 350 to 10 degrees d is 340 and the turn is 20.
    const float turn = std::min (360.0f - d, d);

    if (turn <= unchangedDirectionDegrees && std::abs (elevation - lastElevation) <= unchangedDirectionDegrees
        && profileChangeSamplesLeft <= 0)
        return;

    lastAzimuth = azimuth;
    lastElevation = elevation;
    updateTarget (azimuth, elevation, set);

    // During a set change the steps aim at the end of the transition, so it ends on time.
    rampSamplesLeft = std::max (1, profileChangeSamplesLeft > 0 ? profileChangeSamplesLeft : updateInterval);
    const auto n = (float) rampSamplesLeft;

    for (int k = 0; k < tapCount; ++k)
    {
        // Measured from where the filters are now, so a ramp cut short by a new one continues
        // without a jump.
        stepLeft[(size_t) k] = (targetLeft[(size_t) k] - currentLeft[(size_t) k]) / n;
        stepRight[(size_t) k] = (targetRight[(size_t) k] - currentRight[(size_t) k]) / n;
    }
}

void ReferenceBinauralRenderer::advanceRamp() noexcept
{
    if (rampSamplesLeft <= 0)
        return;

    for (int k = 0; k < tapCount; ++k)
    {
        currentLeft[(size_t) k] += stepLeft[(size_t) k];
        currentRight[(size_t) k] += stepRight[(size_t) k];
    }

    --rampSamplesLeft;
}

std::pair<float, float> ReferenceBinauralRenderer::convolve (float mono) noexcept
{
    const int n = tapCount;
    const int w = historyWriteIndex;
    const float* h = history.data();
    const float* l = currentLeft.data();
    const float* r = currentRight.data();

    history[(size_t) w] = mono;

    // Tap k meets the input of k samples ago: slots w down to 0, then n - 1 down to w + 1.
    float left = 0.0f, right = 0.0f;

    // With 4 taps and w = 1, this loop reads slots 1 and 0 and the next one slots 3 and 2, which
    // is newest to oldest without a modulo per tap.
    for (int k = 0; k <= w; ++k)
    {
        left += l[k] * h[w - k];
        right += r[k] * h[w - k];
    }

    for (int k = w + 1; k < n; ++k)
    {
        left += l[k] * h[n + w - k];
        right += r[k] * h[n + w - k];
    }

    historyWriteIndex = w + 1 == n ? 0 : w + 1;
    return { left, right };
}
} // namespace orvane::test
