#pragma once

#include "BinauralKernels.h"
#include "Direction.h"
#include "FactoryHrtfSets.h"
#include "PreparedProfile.h"
#include "RuntimeProfileFormat.h"
#include "realtime/AtomicSharedSnapshot.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace orvane
{
// The binaural renderer: the six factory HRTF sets and the custom one prepared at the
// host rate, and the per-sample convolution with filters that glide between directions.
//
// prepare, installCustomProfile, clearCustomProfile and releaseRetiredProfiles run under
// the caller's lock, off the audio thread. reset, isAvailableForAudio, renderBlock and
// renderSample run on the audio thread; they never allocate, free or lock. A replaced
// custom set is freed off the audio thread once no render can still be reading it.
class HrtfEngine
{
public:
    HrtfEngine();
    HrtfEngine (const HrtfEngine&) = delete;
    HrtfEngine& operator= (const HrtfEngine&) = delete;

    // Header and every body value of a runtime profile.
    static bool validateRuntimeProfile (EmbeddedHrtfProfile profile);

    // Validates a runtime profile and converts it to hostRate (Catmull-Rom). The taps are
    // scaled by sourceRate / hostRate, so that a set sounds equally loud at every rate.
    // On failure out, tapCount and latency are left untouched.
    static bool decodeAndResample (EmbeddedHrtfProfile profile, double hostRate, PreparedProfile& out,
                                   int& tapCount, int& latency);

    // Prepares the six factory sets (in HrtfProfile order) at sampleRate, drops every
    // custom set and puts the renderer at rest on the selected set, facing front.
    bool prepare (double sampleRate, HrtfProfile selected,
                  const std::array<EmbeddedHrtfProfile, embeddedHrtfProfileCount>& embedded);

    // Prepares a custom set at the prepared rate; it must match the factory sets' tap
    // count and latency there. The renderer picks it up by itself.
    bool installCustomProfile (EmbeddedHrtfProfile bytes);
    void clearCustomProfile();

    // Frees the replaced custom sets that no render holds any more.
    void releaseRetiredProfiles();

    // Jumps to a set and direction with no transition and clears the input history.
    // Does nothing when that set is unavailable.
    void reset (HrtfProfile profile, float azimuth, float elevation) noexcept;

    // Bilinear interpolation of a set's grid for a direction, into the target filters.
    void updateTarget (float azimuth, float elevation, const PreparedProfile& profile) noexcept;

    // Mono samples through the selected set (0..6), each at its own direction, into the
    // left and right outputs. Silence, with the state kept, while the set is unavailable.
    void renderBlock (int selected, const float* azimuths, const float* elevations, const float* mono,
                      float* left, float* right, int numSamples) noexcept;

    // The direction of the block's sample i, asked for only at the samples where the
    // renderer looks at the direction (about one in updateInterval).
    struct DirectionSource
    {
        Direction (*at) (const void* context, int index) noexcept;
        const void* context;
    };

    void renderBlock (int selected, const DirectionSource& directions, const float* mono, float* left, float* right,
                      int numSamples) noexcept;

    // One sample of renderBlock: (left, right).
    std::pair<float, float> renderSample (int selected, float azimuth, float elevation, float mono) noexcept;

    bool isReady() const noexcept { return ready; }
    bool isAvailable (int profile) const;
    bool isAvailableForAudio (int profile) const noexcept;
    int getTapCount() const noexcept { return tapCount; }
    int getLatencySamples() const noexcept { return latencySamples; }
    int getUpdateInterval() const noexcept { return updateInterval; }
    double getPreparedSampleRate() const noexcept { return preparedSampleRate; }
    const char* getSimdTargetName() const noexcept { return kernels.targetName; }
    HrtfProfile getCurrentProfile() const noexcept { return currentProfileId; }

    const PreparedProfile& getEmbeddedProfile (HrtfProfile profile) const noexcept;
    std::shared_ptr<const PreparedProfile> getCustomProfile() const { return customProfile.load(); }
    size_t getRetiredCustomProfileCount() const { return customProfile.getRetiredCount(); }

    const std::vector<float>& getCurrentLeft() const noexcept { return currentLeft; }
    const std::vector<float>& getCurrentRight() const noexcept { return currentRight; }
    const std::vector<float>& getTargetLeft() const noexcept { return targetLeft; }
    const std::vector<float>& getTargetRight() const noexcept { return targetRight; }

private:
    // What a prepared set was made from, to recognise the same bytes at the same rate.
    struct PreparedFrom
    {
        size_t size = 0;
        std::uint64_t fingerprint = 0;
        double rate = 0.0;
        int taps = 0, latency = 0;

        bool matches (EmbeddedHrtfProfile bytes, double hostRate) const noexcept;
        static PreparedFrom of (EmbeddedHrtfProfile bytes, double hostRate, int taps, int latency) noexcept;
    };

    // decodeAndResample with the source values read into scratch, reused from set to set.
    static bool decodeAndResample (EmbeddedHrtfProfile profile, double hostRate, PreparedProfile& out, int& tapCount,
                                   int& latency, UninitialisedVector<float>& scratch);
    bool prepareEmbedded (size_t index, EmbeddedHrtfProfile bytes, double sampleRate, int& taps, int& latency,
                          UninitialisedVector<float>& scratch);
    const PreparedProfile* availableSet (int profile, const PreparedProfile* custom) const noexcept;
    // The per-sample bookkeeping before the convolution; true when the filters take a ramp step.
    bool advanceFilters (const PreparedProfile& set, int selected, const DirectionSource& directions,
                         int index) noexcept;
    void checkDirection (float azimuth, float elevation, const PreparedProfile& set) noexcept;
    // How many samples from this one on can share one pass over the filters (1 to groupSize).
    int samplesTogether (int remaining, bool ramping) const noexcept;
    void pushInput (float mono) noexcept;
    void convolveGroup (const float* mono, int count, bool ramping, float* left, float* right) noexcept;
    int setChangeSamples() const noexcept;

    std::array<PreparedProfile, embeddedHrtfProfileCount> embeddedProfiles;
    std::array<PreparedFrom, embeddedHrtfProfileCount> embeddedFrom;
    AtomicSharedSnapshot<const PreparedProfile> customProfile;
    // The custom set last installed, and the one a preparation took out of use.
    std::shared_ptr<PreparedProfile> installedCustom, reusableCustom;
    PreparedFrom installedCustomFrom, reusableCustomFrom;

    BinauralKernels kernels;

    // The input, newest first from historyWriteIndex, which moves down one slot per sample:
    // the last tapCount samples (and the groupSize - 1 before, for a group) are one contiguous
    // window. 2 x tapCount + groupSize - 1 slots; at the front the newest samples are moved back.
    static constexpr int groupSize = BinauralKernels::maxGroup;
    std::vector<float> history;
    std::vector<float> currentLeft, currentRight;
    std::vector<float> targetLeft, targetRight;
    std::vector<float> stepLeft, stepRight;

    int tapCount = 0;
    int latencySamples = 0;
    int historyWriteIndex = 0;
    int updateInterval = 1;
    int updateCountdown = 0;
    int rampSamplesLeft = 0;
    int profileChangeSamplesLeft = 0;
    float lastAzimuth = 0.0f;
    float lastElevation = 0.0f;
    HrtfProfile currentProfileId = HrtfProfile::sadieKu100;
    std::uint64_t currentIdentity = 0, lastIdentity = 0;
    double preparedSampleRate = 0.0;
    bool ready = false;
};
} // namespace orvane
