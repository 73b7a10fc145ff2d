#pragma once

#include "hrtf/FactoryHrtfSets.h"
#include "hrtf/PreparedProfile.h"
#include "hrtf/RuntimeProfileFormat.h"
#include "realtime/AtomicSharedSnapshot.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace orvane::test
{
// The binaural renderer as it was before it was vectorised, kept unchanged as the model
// the fast HrtfEngine is checked against: plain scalar code, one sample at a time, the
// filters ramped tap by tap and the products summed in order of increasing tap.
class ReferenceHrtfEngine
{
public:
    ReferenceHrtfEngine() = default;
    ReferenceHrtfEngine (const ReferenceHrtfEngine&) = delete;
    ReferenceHrtfEngine& operator= (const ReferenceHrtfEngine&) = delete;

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

    // One sample of renderBlock: (left, right).
    std::pair<float, float> renderSample (int selected, float azimuth, float elevation, float mono) noexcept;

    bool isReady() const noexcept { return ready; }
    bool isAvailable (int profile) const;
    bool isAvailableForAudio (int profile) const noexcept;
    int getTapCount() const noexcept { return tapCount; }
    int getLatencySamples() const noexcept { return latencySamples; }
    int getUpdateInterval() const noexcept { return updateInterval; }
    double getPreparedSampleRate() const noexcept { return preparedSampleRate; }
    HrtfProfile getCurrentProfile() const noexcept { return currentProfileId; }

    const PreparedProfile& getEmbeddedProfile (HrtfProfile profile) const noexcept;
    std::shared_ptr<const PreparedProfile> getCustomProfile() const { return customProfile.load(); }
    size_t getRetiredCustomProfileCount() const { return customProfile.getRetiredCount(); }

    const std::vector<float>& getCurrentLeft() const noexcept { return currentLeft; }
    const std::vector<float>& getCurrentRight() const noexcept { return currentRight; }
    const std::vector<float>& getTargetLeft() const noexcept { return targetLeft; }
    const std::vector<float>& getTargetRight() const noexcept { return targetRight; }

private:
    const PreparedProfile* availableSet (int profile, const PreparedProfile* custom) const noexcept;
    std::pair<float, float> renderOne (const PreparedProfile& set, int selected, float azimuth, float elevation,
                                       float mono) noexcept;
    void checkDirection (float azimuth, float elevation, const PreparedProfile& set) noexcept;
    void advanceRamp() noexcept;
    std::pair<float, float> convolve (float mono) noexcept;
    int setChangeSamples() const noexcept;

    std::array<PreparedProfile, embeddedHrtfProfileCount> embeddedProfiles;
    AtomicSharedSnapshot<const PreparedProfile> customProfile;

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
} // namespace orvane::test
