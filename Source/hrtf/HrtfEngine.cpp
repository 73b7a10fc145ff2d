#include "HrtfEngine.h"

#include "CatmullRomResampler.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace orvane
{
namespace
{
constexpr double minSampleRate = 8000.0;
constexpr double maxSampleRate = 384000.0;
constexpr double directionChecksPerSecond = 1500.0;
constexpr int setChangeLatencyMultiple = 10;
constexpr float unchangedDirectionDegrees = 0.01f;
constexpr int responsesPerSet = RuntimeProfileFormat::directionCount * 2;
// The longest prepared response: the import's 8192 taps at twice their rate. A profile
// whose rate would stretch it further (a stored set claiming 1 Hz, say) is refused before
// anything is allocated.
constexpr double maxPreparedTaps = 16384.0;

float finiteOrZero (float v) noexcept { return std::isfinite (v) ? v : 0.0f; }

// A 64-bit fingerprint of a profile's bytes, to recognise a set that is already prepared.
std::uint64_t fingerprintOf (EmbeddedHrtfProfile profile) noexcept
{
    const auto* bytes = static_cast<const std::uint8_t*> (profile.data);
    std::uint64_t a = 0x9e3779b97f4a7c15ull ^ profile.size, b = 0xc2b2ae3d27d4eb4full;
    size_t i = 0;

    const auto mix = [] (std::uint64_t h, std::uint64_t w) {
        h ^= w * 0xff51afd7ed558ccdull;
        return ((h << 31) | (h >> 33)) * 0x9e3779b97f4a7c15ull;
    };

    for (; i + 16 <= profile.size; i += 16)
    {
        std::uint64_t w[2];
        std::memcpy (w, bytes + i, sizeof w);
        a = mix (a, w[0]);
        b = mix (b, w[1]);
    }

    for (; i < profile.size; ++i)
        a = mix (a, bytes[i]);

    return mix (a, b);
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

GridCell gridCellAround (float azimuth, float elevation) noexcept
{
    using namespace HrtfGrid;

    azimuth = finiteOrZero (azimuth);
    elevation = finiteOrZero (elevation);

    GridCell cell;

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
    cell.lowerRow = std::clamp ((int) std::floor (w), 0, elevationCount - 1);
    cell.upperRow = std::min (cell.lowerRow, elevationCount - 2) + 1;
    cell.rowFraction = w - (float) cell.lowerRow;
    return cell;
}

const float* responseAt (const PreparedProfile& set, int row, int column, int ear, int tapCount) noexcept
{
    const auto direction = HrtfGrid::directionIndex (row, column);
    return set.data.data() + RuntimeProfileFormat::bodyIndex (direction, ear, 0, (size_t) tapCount);
}
} // namespace

HrtfEngine::HrtfEngine() : kernels (BinauralKernels::forThisProcessor()) {}

bool HrtfEngine::validateRuntimeProfile (EmbeddedHrtfProfile profile)
{
    return orvane::validateRuntimeProfile (profile);
}

bool HrtfEngine::decodeAndResample (EmbeddedHrtfProfile profile, double hostRate, PreparedProfile& out,
                                    int& tapCount, int& latency)
{
    UninitialisedVector<float> source;
    return decodeAndResample (profile, hostRate, out, tapCount, latency, source);
}

bool HrtfEngine::decodeAndResample (EmbeddedHrtfProfile profile, double hostRate, PreparedProfile& out,
                                    int& tapCount, int& latency, UninitialisedVector<float>& source)
{
    RuntimeHeader header;

    if (! (std::isfinite (hostRate) && hostRate > 0.0) || ! parseHeader (profile, header))
        return false;

    const double sourceRate = header.sampleRate;
    const double taps = std::ceil (scaledCount (header.tapCount, sourceRate, hostRate));
    const double delay = std::round (scaledCount (header.latencySamples, sourceRate, hostRate));

    if (taps > maxPreparedTaps || delay > (double) INT_MAX)
        return false;

    // Every value finite and within 1e6 (a NaN fails the comparison).
    source.resize (RuntimeProfileFormat::bodyValueCount (header.tapCount));
    RuntimeProfileFormat::readBody (profile, source.data(), source.size());

    if (! std::all_of (source.begin(), source.end(),
                       [] (float v) { return std::abs (v) <= RuntimeProfileFormat::maxMagnitude; }))
        return false;

    const int outTaps = std::max (1, (int) taps);
    const size_t sourceTaps = header.tapCount;
    CatmullRomResampler resampler ((int) sourceTaps, outTaps, sourceRate, hostRate);

    // Exactly the room this rate needs: resized in place, a set would keep what a higher
    // rate took, or twice what it needs after growing.
    const size_t outValues = RuntimeProfileFormat::bodyValueCount ((size_t) outTaps);
    if (out.data.size() != outValues)
        out.data = UninitialisedVector<float> (outValues);

    for (size_t response = 0; response < (size_t) responsesPerSet; ++response)
        resampler.resample (source.data() + response * sourceTaps, out.data.data() + response * (size_t) outTaps);

    out.valid = true;
    tapCount = outTaps;
    latency = std::max (1, (int) delay);
    return true;
}

bool HrtfEngine::PreparedFrom::matches (EmbeddedHrtfProfile bytes, double hostRate) const noexcept
{
    return rate == hostRate && size == bytes.size && fingerprint == fingerprintOf (bytes);
}

HrtfEngine::PreparedFrom HrtfEngine::PreparedFrom::of (EmbeddedHrtfProfile bytes, double hostRate, int taps,
                                                       int latency) noexcept
{
    return { bytes.size, fingerprintOf (bytes), hostRate, taps, latency };
}

bool HrtfEngine::prepareEmbedded (size_t k, EmbeddedHrtfProfile bytes, double sampleRate, int& taps, int& latency,
                                  UninitialisedVector<float>& scratch)
{
    auto& set = embeddedProfiles[k];
    auto& from = embeddedFrom[k];

    // A repeated preparation at the same rate keeps what it already has.
    if (! (set.valid && from.matches (bytes, sampleRate)))
    {
        from = {};

        if (! decodeAndResample (bytes, sampleRate, set, taps, latency, scratch))
            return false;

        from = PreparedFrom::of (bytes, sampleRate, taps, latency);
    }

    taps = from.taps;
    latency = from.latency;
    set.identity = ++lastIdentity;
    return true;
}

bool HrtfEngine::prepare (double sampleRate, HrtfProfile selected,
                          const std::array<EmbeddedHrtfProfile, embeddedHrtfProfileCount>& embedded)
{
    ready = false;
    // The custom set in use may come back at once, unchanged, from the caller.
    reusableCustom = std::move (installedCustom);
    reusableCustomFrom = installedCustomFrom;
    customProfile.publish (nullptr);
    currentIdentity = 0;
    preparedSampleRate = 0.0;
    tapCount = 0;
    latencySamples = 0;

    if (! (std::isfinite (sampleRate) && sampleRate >= minSampleRate && sampleRate <= maxSampleRate))
        return false;

    int commonTaps = 0, commonLatency = 0;
    UninitialisedVector<float> scratch;

    for (size_t k = 0; k < embedded.size(); ++k)
    {
        int taps = 0, latency = 0;

        if (! prepareEmbedded (k, embedded[k], sampleRate, taps, latency, scratch))
            return false;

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

    for (auto* v : { &currentLeft, &currentRight, &targetLeft, &targetRight, &stepLeft, &stepRight })
        v->assign ((size_t) tapCount, 0.0f);

    history.assign (2 * (size_t) tapCount + groupSize - 1, 0.0f);
    kernels = BinauralKernels::forThisProcessor();

    updateInterval = std::max (1, (int) std::lround (sampleRate / directionChecksPerSecond));

    // No custom set exists yet at this point.
    currentProfileId = factoryPositionOf ((int) selected) >= 0 ? selected : HrtfProfile::sadieKu100;
    ready = true;
    reset (currentProfileId, 0.0f, 0.0f);
    return true;
}

bool HrtfEngine::installCustomProfile (EmbeddedHrtfProfile bytes)
{
    if (! ready || ! (preparedSampleRate > 0.0))
        return false;

    // Nothing can be reading the set kept from the last preparation: it may be reused.
    auto set = std::move (reusableCustom);
    const bool reused = set != nullptr && reusableCustomFrom.matches (bytes, preparedSampleRate);
    int taps = reusableCustomFrom.taps, latency = reusableCustomFrom.latency;

    if (! reused)
    {
        set = std::make_shared<PreparedProfile>();

        if (! decodeAndResample (bytes, preparedSampleRate, *set, taps, latency))
            return false;
    }

    if (taps != tapCount || latency != latencySamples)
        return false;

    set->identity = ++lastIdentity;
    installedCustom = set;
    installedCustomFrom = reused ? reusableCustomFrom : PreparedFrom::of (bytes, preparedSampleRate, taps, latency);
    customProfile.publish (std::move (set));
    return true;
}

void HrtfEngine::clearCustomProfile()
{
    reusableCustom.reset();
    installedCustom.reset();
    customProfile.publish (nullptr);
}

void HrtfEngine::releaseRetiredProfiles()
{
    customProfile.releaseRetired();
}

const PreparedProfile& HrtfEngine::getEmbeddedProfile (HrtfProfile profile) const noexcept
{
    return embeddedProfiles[(size_t) std::max (0, factoryPositionOf ((int) profile))];
}

bool HrtfEngine::isAvailable (int profile) const
{
    return availableSet (profile, customProfile.load().get()) != nullptr;
}

bool HrtfEngine::isAvailableForAudio (int profile) const noexcept
{
    const auto custom = customProfile.readRealtime();
    return availableSet (profile, custom.get()) != nullptr;
}

const PreparedProfile* HrtfEngine::availableSet (int profile, const PreparedProfile* custom) const noexcept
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

void HrtfEngine::reset (HrtfProfile profile, float azimuth, float elevation) noexcept
{
    const auto custom = customProfile.readRealtime();
    const auto* set = availableSet ((int) profile, custom.get());

    if (set == nullptr)
        return;

    currentProfileId = profile;
    currentIdentity = set->identity;

    updateTarget (azimuth, elevation, *set);
    std::copy (targetLeft.begin(), targetLeft.end(), currentLeft.begin());
    std::copy (targetRight.begin(), targetRight.end(), currentRight.begin());

    std::fill (stepLeft.begin(), stepLeft.end(), 0.0f);
    std::fill (stepRight.begin(), stepRight.end(), 0.0f);
    std::fill (history.begin(), history.end(), 0.0f);
    historyWriteIndex = tapCount + 1;
    updateCountdown = updateInterval;
    rampSamplesLeft = 0;
    profileChangeSamplesLeft = 0;
    lastAzimuth = azimuth;
    lastElevation = elevation;
}

void HrtfEngine::updateTarget (float azimuth, float elevation, const PreparedProfile& profile) noexcept
{
    // A set of another length (or none) would be read out of bounds.
    if (tapCount < 1 || profile.data.size() != RuntimeProfileFormat::bodyValueCount ((size_t) tapCount))
        return;

    const auto cell = gridCellAround (azimuth, elevation);

    for (int ear = 0; ear < 2; ++ear)
        kernels.interpolate (responseAt (profile, cell.lowerRow, cell.column, ear, tapCount),
                             responseAt (profile, cell.lowerRow, cell.nextColumn, ear, tapCount),
                             responseAt (profile, cell.upperRow, cell.column, ear, tapCount),
                             responseAt (profile, cell.upperRow, cell.nextColumn, ear, tapCount),
                             cell.columnFraction, cell.rowFraction, tapCount,
                             (ear == 0 ? targetLeft : targetRight).data());
}

void HrtfEngine::renderBlock (int selected, const float* azimuths, const float* elevations, const float* mono,
                              float* left, float* right, int numSamples) noexcept
{
    struct Arrays
    {
        const float *azimuths, *elevations;
    };

    const Arrays arrays { azimuths, elevations };
    const DirectionSource directions { [] (const void* context, int i) noexcept {
                                          const auto* a = static_cast<const Arrays*> (context);
                                          return Direction { a->azimuths[i], a->elevations[i] };
                                      },
                                       &arrays };
    renderBlock (selected, directions, mono, left, right, numSamples);
}

void HrtfEngine::renderBlock (int selected, const DirectionSource& directions, const float* mono, float* left,
                              float* right, int numSamples) noexcept
{
    // Held for the whole run: a custom set replaced meanwhile stays alive until it ends.
    const auto custom = customProfile.readRealtime();
    const auto* set = availableSet (selected, custom.get());

    if (set == nullptr)
    {
        std::fill (left, left + numSamples, 0.0f);
        std::fill (right, right + numSamples, 0.0f);
        return;
    }

    for (int i = 0; i < numSamples;)
    {
        const bool ramping = advanceFilters (*set, selected, directions, i);

        // Consecutive samples share one pass over the filters when nothing happens between
        // them: no direction check and no end of a ramp.
        const int together = samplesTogether (numSamples - i, ramping);

        for (int j = 1; j < together; ++j)
            advanceFilters (*set, selected, directions, i + j);

        convolveGroup (mono + i, together, ramping, left + i, right + i);
        i += together;
    }
}

std::pair<float, float> HrtfEngine::renderSample (int selected, float azimuth, float elevation, float mono) noexcept
{
    float left = 0.0f, right = 0.0f;
    renderBlock (selected, &azimuth, &elevation, &mono, &left, &right, 1);
    return { left, right };
}

bool HrtfEngine::advanceFilters (const PreparedProfile& set, int selected, const DirectionSource& directions,
                                 int index) noexcept
{
    if (selected != (int) currentProfileId || set.identity != currentIdentity)
    {
        currentProfileId = static_cast<HrtfProfile> (selected);
        currentIdentity = set.identity;
        profileChangeSamplesLeft = setChangeSamples();
        const auto d = directions.at (directions.context, index);
        checkDirection (d.azimuth, d.elevation, set);
    }
    else if (updateCountdown-- <= 1)
    {
        const auto d = directions.at (directions.context, index);
        checkDirection (d.azimuth, d.elevation, set);
    }

    const bool ramping = rampSamplesLeft > 0;

    if (ramping)
        --rampSamplesLeft;

    if (profileChangeSamplesLeft > 0)
        --profileChangeSamplesLeft;

    return ramping;
}

int HrtfEngine::setChangeSamples() const noexcept
{
    const auto samples = std::max ((long long) setChangeLatencyMultiple * latencySamples, (long long) updateInterval);
    return (int) std::min (samples, (long long) INT_MAX);
}

void HrtfEngine::checkDirection (float azimuth, float elevation, const PreparedProfile& set) noexcept
{
    updateCountdown = updateInterval;

    // Azimuths need not lie within one turn. A NaN fails every comparison below, so it
    // counts as a change and can never leave the filters stuck.
    const float d = std::fmod (std::abs (azimuth - lastAzimuth), HrtfGrid::fullTurnDegrees);
    const float turn = std::min (HrtfGrid::fullTurnDegrees - d, d);

    if (turn <= unchangedDirectionDegrees && std::abs (elevation - lastElevation) <= unchangedDirectionDegrees
        && profileChangeSamplesLeft <= 0)
        return;

    lastAzimuth = azimuth;
    lastElevation = elevation;
    updateTarget (azimuth, elevation, set);

    // During a set change the steps aim at the end of the transition, so it ends on time.
    rampSamplesLeft = std::max (1, profileChangeSamplesLeft > 0 ? profileChangeSamplesLeft : updateInterval);
    const auto n = (float) rampSamplesLeft;
    kernels.divideSteps (targetLeft.data(), currentLeft.data(), n, tapCount, stepLeft.data());
    kernels.divideSteps (targetRight.data(), currentRight.data(), n, tapCount, stepRight.data());
}

int HrtfEngine::samplesTogether (int remaining, bool ramping) const noexcept
{
    // After this sample, no direction check for updateCountdown - 1 samples and the ramp,
    // if any, goes on for rampSamplesLeft more.
    int together = std::min ({ remaining, groupSize, updateCountdown });

    if (ramping)
        together = std::min (together, rampSamplesLeft + 1);
    else if (rampSamplesLeft > 0)
        together = 1;

    return std::max (1, together);
}

void HrtfEngine::pushInput (float mono) noexcept
{
    // Out of room in front: the samples the newest windows of a group need move to the back.
    if (historyWriteIndex == 0)
    {
        const int kept = tapCount + groupSize - 2;
        std::copy_backward (history.begin(), history.begin() + kept, history.end());
        historyWriteIndex = (int) history.size() - kept - 1;
    }
    else
    {
        --historyWriteIndex;
    }

    history[(size_t) historyWriteIndex] = mono;
}

// The filters take their ramp steps, if any, on the way into the convolution.
void HrtfEngine::convolveGroup (const float* mono, int count, bool ramping, float* left, float* right) noexcept
{
    for (int j = 0; j < count; ++j)
        pushInput (mono[j]);

    const float* first = history.data() + historyWriteIndex + count - 1;
    float* l = currentLeft.data();
    float* r = currentRight.data();
    float out[2 * groupSize];

    if (ramping)
        kernels.rampAndConvolve[count](first, l, r, stepLeft.data(), stepRight.data(), tapCount, out);
    else
        kernels.convolve[count](first, l, r, tapCount, out);

    for (int j = 0; j < count; ++j)
    {
        left[j] = out[2 * j];
        right[j] = out[2 * j + 1];
    }
}
} // namespace orvane
