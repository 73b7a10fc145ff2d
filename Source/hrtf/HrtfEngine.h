#pragma once

#include "HrtfProfile.h"
#include "PreparedProfile.h"
#include "RuntimeProfileFormat.h"

#include <array>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace orvane
{
// The binaural renderer: the six factory HRTF sets and the custom one prepared at the
// host rate, and the per-sample convolution with filters that glide between directions.
//
// prepare, installCustomProfile and clearCustomProfile run under the caller's lock, off
// the audio thread. reset and renderSample run on the audio thread; they never allocate
// or lock, and read the custom set through one atomic pointer. A replaced custom set
// stays alive until the next prepare, so the audio thread never holds a freed set.
class HrtfEngine
{
public:
    HrtfEngine() = default;
    HrtfEngine (const HrtfEngine&) = delete;
    HrtfEngine& operator= (const HrtfEngine&) = delete;

    // Header and every body value of a runtime profile.
    static bool validateRuntimeProfile (EmbeddedHrtfProfile profile);

    // Validates a runtime profile and converts it to hostRate (Catmull-Rom, no gain).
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
    void clearCustomProfile() noexcept;

    // Jumps to a set and direction with no transition and clears the input history.
    // Does nothing when that set is unavailable.
    void reset (HrtfProfile profile, float azimuth, float elevation) noexcept;

    // Bilinear interpolation of a set's grid for a direction, into the target filters.
    void updateTarget (float azimuth, float elevation, const PreparedProfile& profile) noexcept;

    // One mono sample through the selected set (0..6) at a direction: (left, right).
    // Silence, with the state kept, while the selected set is unavailable.
    std::pair<float, float> renderSample (int selected, float azimuth, float elevation, float mono) noexcept;

    bool isReady() const noexcept { return ready; }
    bool isAvailable (int profile) const noexcept { return availableSet (profile) != nullptr; }
    int getTapCount() const noexcept { return tapCount; }
    int getLatencySamples() const noexcept { return latencySamples; }
    int getUpdateInterval() const noexcept { return updateInterval; }
    double getPreparedSampleRate() const noexcept { return preparedSampleRate; }
    HrtfProfile getCurrentProfile() const noexcept { return currentProfileId; }

    const PreparedProfile& getEmbeddedProfile (HrtfProfile profile) const noexcept;
    const PreparedProfile* getCustomProfile() const noexcept;
    size_t getInstalledCustomProfileCount() const noexcept { return customProfiles.size(); }

    const std::vector<float>& getCurrentLeft() const noexcept { return currentLeft; }
    const std::vector<float>& getCurrentRight() const noexcept { return currentRight; }
    const std::vector<float>& getTargetLeft() const noexcept { return targetLeft; }
    const std::vector<float>& getTargetRight() const noexcept { return targetRight; }

private:
    const PreparedProfile* availableSet (int profile) const noexcept;
    void checkDirection (float azimuth, float elevation, const PreparedProfile& set) noexcept;
    void advanceRamp() noexcept;
    std::pair<float, float> convolve (float mono) noexcept;
    int setChangeSamples() const noexcept;

    std::array<PreparedProfile, embeddedHrtfProfileCount> embeddedProfiles;
    std::vector<std::unique_ptr<PreparedProfile>> customProfiles;
    std::atomic<PreparedProfile*> customProfile { nullptr };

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
    const PreparedProfile* currentPrepared = nullptr;
    double preparedSampleRate = 0.0;
    bool ready = false;
};
} // namespace orvane
