#pragma once

#include "FactoryHrtfSets.h"
#include "ResponseForm.h"
#include "SharedPreparedSets.h"
#include "realtime/AtomicSharedSnapshot.h"

#include <array>
#include <atomic>
#include <memory>

namespace orvane
{
// The HRTF sets one renderer can use at the host rate: the factory sets and the custom
// one, each the process's shared copy at that rate.
//
// prepare, installCustomProfile, clearCustomProfile and releaseRetiredProfiles run under
// the caller's lock, off the audio thread. readCustomRealtime, availableSet and isPending
// are for the audio thread: they never allocate, free or lock. A replaced custom set is
// let go off the audio thread once no render can still be reading it.
class HrtfSetStore
{
public:
    using FactoryProfiles = std::array<EmbeddedHrtfProfile, embeddedHrtfProfileCount>;
    using CustomRead = AtomicSharedSnapshot<const PreparedProfile>::RealtimeRead;
    using FormBuild = orvane::FormBuild;

    // What prepare has built before it returns.
    enum class Readiness
    {
        everySet,     // every factory set (in the aligned form, with its aligned form)
        // The selected one; the others, and the aligned forms not yet built at the rate,
        // follow on the process's background thread. The factory bytes must then live as
        // long as the process (the compiled-in sets).
        selectedFirst
    };

    explicit HrtfSetStore (SharedPreparedSets& process = SharedPreparedSets::ofProcess()) : shared (process) {}
    HrtfSetStore (const HrtfSetStore&) = delete;
    HrtfSetStore& operator= (const HrtfSetStore&) = delete;

    // Takes the factory sets (in factoryHrtfSets order) at sampleRate and drops the custom
    // set; they must agree in tap count and latency there. selected is a factory set, or
    // the custom one, in which case the first factory set is built first. In the aligned
    // form, the sets' aligned forms come too; those already built at the rate are kept.
    bool prepare (double sampleRate, const FactoryProfiles& factory, HrtfProfile selected,
                  Readiness readiness = Readiness::everySet);

    // Prepares a custom set at the prepared rate; it must match the factory sets' tap
    // count and latency there. In the aligned form, its aligned form is built before this
    // returns, or with FormBuild::inBackground later (the set heard as it is until then);
    // the set installed before the last preparation comes back with its aligned form.
    bool installCustomProfile (EmbeddedHrtfProfile bytes, FormBuild alignedBuild = FormBuild::asPrepared);
    void clearCustomProfile();

    // Builds a factory set on the calling thread if it is still pending.
    void buildNow (HrtfProfile profile) const;

    // How the renderer forms its filters from now on. The sets' responses in that form are
    // built as prepare's readiness said (the selected set's first, or all of them) before
    // this returns, or all in the background; until then a set is rendered as it is.
    void setResponseForm (ResponseForm form, HrtfProfile selected, FormBuild build = FormBuild::asPrepared);

    // Lets go of the replaced custom sets that no render holds any more.
    void releaseRetiredProfiles();

    bool isReady() const noexcept { return ready; }
    int getTapCount() const noexcept { return shape.taps; }
    int getLatencySamples() const noexcept { return shape.latency; }
    double getPreparedSampleRate() const noexcept { return preparedSampleRate; }

    // The set of a choice index when it can be used, else null; custom is the custom set as
    // read, alignedCustom its aligned form. In the aligned form, a set whose aligned form is
    // not built yet is given as it is.
    const PreparedProfile* availableSet (int profile, const PreparedProfile* custom,
                                         const SharedPreparedSet* alignedCustom = nullptr) const noexcept;
    // A factory set still being built in the background.
    bool isPending (int profile) const noexcept;
    // Whether a set can be used, or will be as soon as it is built.
    bool isAvailable (int profile) const;
    // The same for the audio thread, where a pending set is rendered as the set in use.
    bool isAvailableForAudio (int profile) const noexcept;

    // The custom set for the audio thread, kept alive for as long as the read lives.
    CustomRead readCustomRealtime() const noexcept { return customProfile.readRealtime(); }
    using AlignedCustomRead = AtomicSharedSnapshot<const SharedPreparedSet>::RealtimeRead;
    AlignedCustomRead readAlignedCustomRealtime() const noexcept { return alignedCustom.readRealtime(); }

    // A factory set, built first on the calling thread if it is still pending.
    const PreparedProfile& getEmbeddedProfile (HrtfProfile profile) const;
    std::shared_ptr<const PreparedProfile> getCustomProfile() const { return customProfile.load(); }
    size_t getRetiredCustomProfileCount() const { return customProfile.getRetiredCount(); }

private:
    const SharedPreparedSet* factorySetOf (int profile) const noexcept;
    void holdAlignedForms (HrtfProfile selected, FormBuild build);
    void publishAlignedCustom (FormBuild build);

    SharedPreparedSets& shared;
    std::array<SharedPreparedSets::Set, embeddedHrtfProfileCount> factorySets;
    AtomicSharedSnapshot<const PreparedProfile> customProfile;
    // The aligned forms, once asked for, until a preparation in the grid form or at another
    // rate: the audio thread may hold a pointer to one until then.
    std::array<SharedPreparedSets::Set, embeddedHrtfProfileCount> alignedFactoryHeld;
    std::array<std::atomic<const SharedPreparedSet*>, embeddedHrtfProfileCount> alignedFactory {};
    AtomicSharedSnapshot<const SharedPreparedSet> alignedCustom;
    // The custom set last installed, and the one a preparation took out of use with its
    // aligned form: it may come back at once, unchanged, from the caller.
    SharedPreparedSets::Set installedCustom, reusableCustom;
    std::shared_ptr<const SharedPreparedSet> reusableAlignedCustom;

    std::atomic<ResponseForm> responseForm { ResponseForm::grid };
    Readiness preparedReadiness = Readiness::everySet;
    PreparedShape shape;
    double preparedSampleRate = 0.0;
    bool ready = false;
};
} // namespace orvane
