/*
 * Converts embedded response sets to the host's sample rate and renders mono input through them to
 * two ears. Preparation validates and resamples the factory sets, which must agree on tap count
 * and latency because one group of filter buffers serves them all; a custom set can then be
 * published beside them as a shared snapshot. Rendering takes that snapshot once per block, picks
 * a set, and for each sample checks for changes, ramps the filters and convolves. A successful
 * prepare has to come before installing a custom set or rendering, since until then no set is
 * available.
 */
#include "ReferenceHrtfEngine.h"

#include "hrtf/ExactLerp.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>

namespace orvane::test
{
namespace
{
constexpr double minSampleRate = 8000.0;
constexpr double maxSampleRate = 384000.0;
constexpr double directionChecksPerSecond = 1500.0;
constexpr int setChangeLatencyMultiple = 10;
constexpr float unchangedDirectionDegrees = 0.01f;
// One response per ear for each direction.
constexpr int responsesPerSet = RuntimeProfileFormat::directionCount * 2;
// Keeps every tap index of a set within int range.
constexpr double maxPreparedTaps = (double) (INT_MAX / responsesPerSet);

float finiteOrZero (float v) noexcept { return std::isfinite (v) ? v : 0.0f; }

// Catmull-Rom cubic through p1 (t = 0) and p2 (t = 1).
float catmullRom (float p0, float p1, float p2, float p3, float t) noexcept
{
    // Evaluated by Horner's rule. Points on a straight line stay on it: 0, 1, 2, 3 at t = 0.5 make
    // k3 and k2 zero and k1 one, giving 1.5.
    const float k3 = -0.5f * p0 + 1.5f * p1 - 1.5f * p2 + 0.5f * p3;
    const float k2 = p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3;
    const float k1 = 0.5f * (p2 - p0);
    return ((k3 * t + k2) * t + k1) * t + p1;
}

// Positions are j * sourceRate / hostRate, one rounding from the exact ratio, so equal
// or power-of-two related rates land exactly on source taps. A response read at a higher
// rate has proportionally more taps; the gain keeps the filter's level, and is exactly 1
// at the set's own rate.
void resampleResponse (const std::vector<float>& source, float* out, int outCount, double sourceRate,
                       double hostRate) noexcept
{
    const int n = (int) source.size();
    // From 44.1 kHz to 48 kHz this is 0.91875, which offsets the larger number of taps being
    // summed.
    const auto gain = (float) (sourceRate / hostRate);
    // Neighbours outside the response repeat its edge tap, since the cubic reaches one tap before
    // and two taps after the position.
    const auto at = [&] (long index) { return source[(size_t) std::clamp (index, 0L, (long) n - 1)]; };

    for (int j = 0; j < outCount; ++j)
    {
        const double pos = (double) j * sourceRate / hostRate;

        // At and beyond the last source tap there is nothing to interpolate towards.
        if (pos >= (double) (n - 1))
        {
            out[j] = 0.0f;
            continue;
        }

        // At 44.1 to 48 kHz, output tap 10 falls at 9.1875, so it reads source taps 8 to 11 with t
        // = 0.1875.
        const auto o = (long) std::floor (pos);
        const auto t = (float) (pos - (double) o);
        out[j] = gain * catmullRom (at (o - 1), at (o), at (o + 1), at (o + 2), t);
    }
}

// Counts scaled to another rate as count * hostRate / sourceRate: the product is exact,
// so a count that maps to a whole number (294 taps at 44.1 kHz -> 320 at 48 kHz) stays whole.
double scaledCount (std::uint32_t count, double sourceRate, double hostRate) noexcept
{
    return (double) count * hostRate / sourceRate;
}

// The four grid points around a direction and the weights between them.
struct GridCell
{
    int lowerRow = 0, upperRow = 0, column = 0, nextColumn = 0;
    float rowFraction = 0.0f, columnFraction = 0.0f;
};

// Azimuth wraps round while elevation is held at the poles: 725 degrees reads like 5, but an
// elevation of 100 reads like 90.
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
    cell.column = (int) columnFloor % azimuthCount;
    // Past the last column comes the first, so directions just short of a full turn blend across
    // the seam.
    cell.nextColumn = (cell.column + 1) % azimuthCount;
    cell.columnFraction = e - columnFloor;

    const float w = elevation < -90.0f ? 0.0f : (std::min (elevation, 90.0f) + 90.0f) / 10.0f;
    cell.lowerRow = std::clamp ((int) std::floor (w), 0, elevationCount - 1);
    cell.upperRow = std::min (cell.lowerRow, elevationCount - 2) + 1;
    // Zero at 90 degrees and at or below -90, where a single row supplies the whole result.
    cell.rowFraction = w - (float) cell.lowerRow;
    return cell;
}

// The set must hold tapCount taps per response, because the offsets are computed from that count;
// updateTarget checks this before calling.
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

bool ReferenceHrtfEngine::validateRuntimeProfile (EmbeddedHrtfProfile profile)
{
    return orvane::validateRuntimeProfile (profile);
}

bool ReferenceHrtfEngine::decodeAndResample (EmbeddedHrtfProfile profile, double hostRate, PreparedProfile& out,
                                    int& tapCount, int& latency)
{
    RuntimeHeader header;

    // The header has to parse before its rate and counts are read below. The rate is checked here
    // too, as this static method can be called without prepare and its range check.
    if (! (std::isfinite (hostRate) && hostRate > 0.0) || ! parseHeader (profile, header)
        || ! orvane::validateRuntimeProfile (profile))
        return false;

    const double sourceRate = header.sampleRate;
    // Rounded up so that the end of the response is still covered, while the latency goes to the
    // nearest sample. 294 taps at 44.1 kHz become 588 at 88.2 kHz.
    const double taps = std::ceil (scaledCount (header.tapCount, sourceRate, hostRate));
    const double delay = std::round (scaledCount (header.latencySamples, sourceRate, hostRate));

    // Compared as doubles before the casts below, because converting a value that does not fit
    // into int is undefined.
    if (taps > maxPreparedTaps || delay > (double) INT_MAX)
        return false;

    const int outTaps = std::max (1, (int) taps);
    const size_t sourceTaps = header.tapCount;

    // The first write to the caller's data. Every rejection has to stay above this line to keep
    // the promise that a failure leaves the outputs alone.
    out.data.resize (RuntimeProfileFormat::bodyValueCount ((size_t) outTaps));

    std::vector<float> source (sourceTaps);

    // Responses are handled by flat index, so the order of directions and ears in the source
    // carries over unchanged to the resampled set.
    for (size_t response = 0; response < (size_t) responsesPerSet; ++response)
    {
        for (size_t t = 0; t < sourceTaps; ++t)
            source[t] = RuntimeProfileFormat::bodyValue (profile, response * sourceTaps + t);

        resampleResponse (source, out.data.data() + response * (size_t) outTaps, outTaps, sourceRate, hostRate);
    }

    out.valid = true;
    tapCount = outTaps;
    latency = std::max (1, (int) delay);
    return true;
}

bool ReferenceHrtfEngine::prepare (double sampleRate, HrtfProfile selected,
                          const std::array<EmbeddedHrtfProfile, embeddedHrtfProfileCount>& embedded)
{
    // Cleared first so that every early return leaves the engine unavailable, even if some sets
    // were already overwritten or still carry valid data from an earlier call.
    ready = false;
    // Custom sets were resampled for the previous rate and cannot be kept.
    customProfile.publish (nullptr);
    currentIdentity = 0;
    preparedSampleRate = 0.0;
    tapCount = 0;
    latencySamples = 0;

    if (! (std::isfinite (sampleRate) && sampleRate >= minSampleRate && sampleRate <= maxSampleRate))
        return false;

    int commonTaps = 0, commonLatency = 0;

    for (size_t k = 0; k < embedded.size(); ++k)
    {
        int taps = 0, latency = 0;

        if (! decodeAndResample (embedded[k], sampleRate, embeddedProfiles[k], taps, latency))
            return false;

        // Counted up before use and not restarted by prepare, so identities start at 1 and the 0
        // stored in currentIdentity matches no prepared set.
        embeddedProfiles[k].identity = ++lastIdentity;

        // The first set fixes the tap count and latency that the others must match. A ramp from
        // one set to another subtracts them tap by tap, which needs equal lengths.
        if (k == 0)
        {
            commonTaps = taps;
            commonLatency = latency;
        }
        else if (taps != commonTaps || latency != commonLatency)
        {
            return false;
        }
    }

    tapCount = commonTaps;
    latencySamples = commonLatency;
    preparedSampleRate = sampleRate;

    for (auto* v : { &history, &currentLeft, &currentRight, &targetLeft, &targetRight, &stepLeft, &stepRight })
        v->assign ((size_t) tapCount, 0.0f);

    // Rounded to whole samples: 44100 / 1500 is 29.4 and gives 29, while 48000 gives 32.
    updateInterval = std::max (1, (int) std::lround (sampleRate / directionChecksPerSecond));

    // No custom set exists yet at this point.
    currentProfileId = factoryPositionOf ((int) selected) >= 0 ? selected : HrtfProfile::sadieKu100;
    // Must come before reset, which finds no set while ready is false and would leave the filters
    // at zero.
    ready = true;
    reset (currentProfileId, 0.0f, 0.0f);
    return true;
}

bool ReferenceHrtfEngine::installCustomProfile (EmbeddedHrtfProfile bytes)
{
    if (! ready || ! (preparedSampleRate > 0.0))
        return false;

    auto set = std::make_shared<PreparedProfile>();
    int taps = 0, latency = 0;

    // Decoded into a separate object, so a rejected set leaves the one currently published in
    // place.
    if (! decodeAndResample (bytes, preparedSampleRate, *set, taps, latency) || taps != tapCount
        || latency != latencySamples)
        return false;

    // Set before publishing, because the renderer may read the set as soon as it is published.
    // Installing the same bytes again also gets a new identity and hence a transition.
    set->identity = ++lastIdentity;
    customProfile.publish (std::move (set));
    return true;
}

void ReferenceHrtfEngine::clearCustomProfile()
{
    // While the custom set is selected, rendering then gives silence. The filters keep their taps,
    // so a set installed later is ramped in from them.
    customProfile.publish (nullptr);
}

void ReferenceHrtfEngine::releaseRetiredProfiles()
{
    customProfile.releaseRetired();
}

const PreparedProfile& ReferenceHrtfEngine::getEmbeddedProfile (HrtfProfile profile) const noexcept
{
    // A profile without a factory position falls back to the first set. Neither ready nor the
    // set's valid flag is checked here.
    return embeddedProfiles[(size_t) std::max (0, factoryPositionOf ((int) profile))];
}

bool ReferenceHrtfEngine::isAvailable (int profile) const
{
    // The temporary snapshot lives until the end of this expression, long enough for the null
    // test.
    return availableSet (profile, customProfile.load().get()) != nullptr;
}

bool ReferenceHrtfEngine::isAvailableForAudio (int profile) const noexcept
{
    const auto custom = customProfile.readRealtime();
    return availableSet (profile, custom.get()) != nullptr;
}

// The caller passes in the custom set and must keep its snapshot alive for as long as it uses the
// returned pointer, which owns nothing.
const PreparedProfile* ReferenceHrtfEngine::availableSet (int profile, const PreparedProfile* custom) const noexcept
{
    if (! ready || tapCount < 1 || profile < 0 || profile >= hrtfProfileCount)
        return nullptr;

    if (profile == (int) HrtfProfile::customSofa)
        return custom;

    const int position = factoryPositionOf (profile);

    if (position < 0)
        return nullptr;

    const auto& set = embeddedProfiles[(size_t) position];
    return set.valid ? &set : nullptr;
}

void ReferenceHrtfEngine::reset (HrtfProfile profile, float azimuth, float elevation) noexcept
{
    const auto custom = customProfile.readRealtime();
    const auto* set = availableSet ((int) profile, custom.get());

    if (set == nullptr)
        return;

    currentProfileId = profile;
    currentIdentity = set->identity;

    // Fills the target filters, which the copies below make current at once. With the steps and
    // the ramp count cleared, the next samples play this direction unramped.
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

void ReferenceHrtfEngine::updateTarget (float azimuth, float elevation, const PreparedProfile& profile) noexcept
{
    // A set of another length (or none) would be read out of bounds.
    if (tapCount < 1 || profile.data.size() != RuntimeProfileFormat::bodyValueCount ((size_t) tapCount))
        return;

    const auto cell = gridCellAround (azimuth, elevation);
    interpolateEar (profile, cell, 0, tapCount, targetLeft.data());
    interpolateEar (profile, cell, 1, tapCount, targetRight.data());
}

void ReferenceHrtfEngine::renderBlock (int selected, const float* azimuths, const float* elevations, const float* mono,
                              float* left, float* right, int numSamples) noexcept
{
    // Held for the whole run: a custom set replaced meanwhile stays alive until it ends.
    const auto custom = customProfile.readRealtime();
    const auto* set = availableSet (selected, custom.get());

    // The set is fixed for the block, while the angles may differ per sample. A block without a
    // set leaves history and countdown untouched.
    for (int i = 0; i < numSamples; ++i)
        std::tie (left[i], right[i]) = set != nullptr ? renderOne (*set, selected, azimuths[i], elevations[i], mono[i])
                                                       : std::make_pair (0.0f, 0.0f);
}

std::pair<float, float> ReferenceHrtfEngine::renderSample (int selected, float azimuth, float elevation, float mono) noexcept
{
    float left = 0.0f, right = 0.0f;
    // Each call takes its own snapshot, so a custom set swapped between two calls is noticed on
    // the next sample.
    renderBlock (selected, &azimuth, &elevation, &mono, &left, &right, 1);
    return { left, right };
}

std::pair<float, float> ReferenceHrtfEngine::renderOne (const PreparedProfile& set, int selected, float azimuth,
                                               float elevation, float mono) noexcept
{
    if (selected != (int) currentProfileId || set.identity != currentIdentity)
    {
        // The cast is sound because availableSet has already limited selected to the known range.
        currentProfileId = static_cast<HrtfProfile> (selected);
        currentIdentity = set.identity;
        // Must be set before checkDirection, which takes the ramp length from it and would
        // otherwise return early when the direction has not moved.
        profileChangeSamplesLeft = setChangeSamples();
        checkDirection (azimuth, elevation, set);
    }
    else if (updateCountdown-- <= 1)
    {
        checkDirection (azimuth, elevation, set);
    }

    advanceRamp();

    // Counted down after the check, so a transition of 320 samples with an interval of 32 has 288
    // left at the next check, and the ramp is re-aimed over those 288.
    if (profileChangeSamplesLeft > 0)
        --profileChangeSamplesLeft;

    return convolve (mono);
}

int ReferenceHrtfEngine::setChangeSamples() const noexcept
{
    // The latency is already scaled to the host rate, so the transition lasts about equally long
    // at any rate, but no less than one check interval.
    const auto samples = std::max ((long long) setChangeLatencyMultiple * latencySamples, (long long) updateInterval);
    return (int) std::min (samples, (long long) INT_MAX);
}

void ReferenceHrtfEngine::checkDirection (float azimuth, float elevation, const PreparedProfile& set) noexcept
{
    updateCountdown = updateInterval;

    // Azimuths need not lie within one turn. A NaN fails every comparison below, so it
    // counts as a change and can never leave the filters stuck.
    const float d = std::fmod (std::abs (azimuth - lastAzimuth), 360.0f);
    const float turn = std::min (360.0f - d, d);

    if (turn <= unchangedDirectionDegrees && std::abs (elevation - lastElevation) <= unchangedDirectionDegrees
        && profileChangeSamplesLeft <= 0)
        return;

    // Stored only when acted upon. A stored NaN makes the next comparison fail too, so the return
    // to a finite angle is picked up.
    lastAzimuth = azimuth;
    lastElevation = elevation;
    updateTarget (azimuth, elevation, set);

    // During a set change the steps aim at the end of the transition, so it ends on time.
    rampSamplesLeft = std::max (1, profileChangeSamplesLeft > 0 ? profileChangeSamplesLeft : updateInterval);
    const auto n = (float) rampSamplesLeft;

    for (int k = 0; k < tapCount; ++k)
    {
        // Dividing the remaining distance by n spreads it evenly: from 0.2 to 1.0 over 32 samples
        // is 0.025 per sample.
        stepLeft[(size_t) k] = (targetLeft[(size_t) k] - currentLeft[(size_t) k]) / n;
        stepRight[(size_t) k] = (targetRight[(size_t) k] - currentRight[(size_t) k]) / n;
    }
}

void ReferenceHrtfEngine::advanceRamp() noexcept
{
    // With no ramp running the taps stay as they are. They reach the target by repeated addition,
    // so they match it only up to rounding.
    if (rampSamplesLeft <= 0)
        return;

    for (int k = 0; k < tapCount; ++k)
    {
        currentLeft[(size_t) k] += stepLeft[(size_t) k];
        currentRight[(size_t) k] += stepRight[(size_t) k];
    }

    --rampSamplesLeft;
}

std::pair<float, float> ReferenceHrtfEngine::convolve (float mono) noexcept
{
    const int n = tapCount;
    const int w = historyWriteIndex;
    const float* h = history.data();
    const float* l = currentLeft.data();
    const float* r = currentRight.data();

    // Overwrites the oldest input, now n samples old and beyond the reach of the last tap.
    history[(size_t) w] = mono;

    // Tap k meets the input of k samples ago: slots w down to 0, then n - 1 down to w + 1.
    float left = 0.0f, right = 0.0f;

    for (int k = 0; k <= w; ++k)
    {
        left += l[k] * h[w - k];
        right += r[k] * h[w - k];
    }

    // The part that wraps round: with n = 4 and w = 1, taps 2 and 3 read slots 3 and 2. When w is
    // n - 1 this loop does not run.
    for (int k = w + 1; k < n; ++k)
    {
        left += l[k] * h[n + w - k];
        right += r[k] * h[n + w - k];
    }

    historyWriteIndex = w + 1 == n ? 0 : w + 1;
    return { left, right };
}
} // namespace orvane::test
