#pragma once

#include "FactoryHrtfSets.h"
#include "PreparedProfile.h"
#include "RuntimeProfileFormat.h"
#include "realtime/AtomicSharedSnapshot.h"

#include <array>
#include <cstdint>
#include <memory>

namespace orvane
{
// The HRTF sets the renderer can use, prepared at the host rate: the factory sets and the
// custom one. Preparing again at the same rate reuses what is already prepared.
//
// prepare, installCustomProfile, clearCustomProfile and releaseRetiredProfiles run under
// the caller's lock, off the audio thread. readCustomRealtime and availableSet are for the
// audio thread: they never allocate, free or lock. A replaced custom set is freed off the
// audio thread once no render can still be reading it.
class HrtfSetStore
{
public:
    using FactoryProfiles = std::array<EmbeddedHrtfProfile, embeddedHrtfProfileCount>;
    using CustomRead = AtomicSharedSnapshot<const PreparedProfile>::RealtimeRead;

    HrtfSetStore() = default;
    HrtfSetStore (const HrtfSetStore&) = delete;
    HrtfSetStore& operator= (const HrtfSetStore&) = delete;

    // Validates a runtime profile and converts it to hostRate (Catmull-Rom). The taps are
    // scaled by sourceRate / hostRate, so that a set sounds equally loud at every rate.
    // On failure out, tapCount and latency are left untouched.
    static bool decodeAndResample (EmbeddedHrtfProfile profile, double hostRate, PreparedProfile& out,
                                   int& tapCount, int& latency);

    // Prepares the factory sets (in factoryHrtfSets order) at sampleRate and drops the
    // custom set; they must agree in tap count and latency there.
    bool prepare (double sampleRate, const FactoryProfiles& factory);

    // Prepares a custom set at the prepared rate; it must match the factory sets' tap
    // count and latency there.
    bool installCustomProfile (EmbeddedHrtfProfile bytes);
    void clearCustomProfile();

    // Frees the replaced custom sets that no render holds any more.
    void releaseRetiredProfiles();

    bool isReady() const noexcept { return ready; }
    int getTapCount() const noexcept { return tapCount; }
    int getLatencySamples() const noexcept { return latencySamples; }
    double getPreparedSampleRate() const noexcept { return preparedSampleRate; }

    // The set of a choice index when it can be used, else null; custom is the custom set as read.
    const PreparedProfile* availableSet (int profile, const PreparedProfile* custom) const noexcept;
    bool isAvailable (int profile) const;
    bool isAvailableForAudio (int profile) const noexcept;

    // The custom set for the audio thread, kept alive for as long as the read lives.
    CustomRead readCustomRealtime() const noexcept { return customProfile.readRealtime(); }

    const PreparedProfile& getEmbeddedProfile (HrtfProfile profile) const noexcept;
    std::shared_ptr<const PreparedProfile> getCustomProfile() const { return customProfile.load(); }
    size_t getRetiredCustomProfileCount() const { return customProfile.getRetiredCount(); }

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

    std::array<PreparedProfile, embeddedHrtfProfileCount> embeddedProfiles;
    std::array<PreparedFrom, embeddedHrtfProfileCount> embeddedFrom;
    AtomicSharedSnapshot<const PreparedProfile> customProfile;
    // The custom set last installed, and the one a preparation took out of use.
    std::shared_ptr<PreparedProfile> installedCustom, reusableCustom;
    PreparedFrom installedCustomFrom, reusableCustomFrom;

    int tapCount = 0;
    int latencySamples = 0;
    std::uint64_t lastIdentity = 0;
    double preparedSampleRate = 0.0;
    bool ready = false;
};
} // namespace orvane
