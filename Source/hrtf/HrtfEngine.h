#pragma once

#include "BinauralRenderer.h"
#include "HrtfSetStore.h"

#include <memory>
#include <utility>

namespace orvane
{
// The binaural renderer's object as the processor holds it: the store of prepared HRTF
// sets and the renderer that convolves through them, prepared together.
//
// prepare, installCustomProfile, clearCustomProfile and releaseRetiredProfiles run under
// the caller's lock, off the audio thread. reset, isAvailableForAudio, renderBlock and
// renderSample run on the audio thread; they never allocate, free or lock.
class HrtfEngine
{
public:
    using DirectionSource = BinauralRenderer::DirectionSource;

    explicit HrtfEngine (SharedPreparedSets& shared = SharedPreparedSets::ofProcess()) : sets (shared) {}
    HrtfEngine (const HrtfEngine&) = delete;
    HrtfEngine& operator= (const HrtfEngine&) = delete;

    // The acceptance test of a set from outside: header, values and levels (ResponseLevels.h).
    static bool validateRuntimeProfile (EmbeddedHrtfProfile profile)
    {
        return orvane::validateRuntimeProfile (profile);
    }

    static bool decodeAndResample (EmbeddedHrtfProfile profile, double hostRate, PreparedProfile& out, int& tapCount,
                                   int& latency)
    {
        UninitialisedVector<float> scratch;
        return orvane::decodeAndResample (profile, hostRate, out, tapCount, latency, scratch);
    }

    // Takes the factory sets at sampleRate, drops every custom set and puts the renderer
    // at rest on the selected set, facing front.
    bool prepare (double sampleRate, HrtfProfile selected, const HrtfSetStore::FactoryProfiles& factory,
                  HrtfSetStore::Readiness readiness = HrtfSetStore::Readiness::everySet);

    bool installCustomProfile (EmbeddedHrtfProfile bytes,
                               HrtfSetStore::FormBuild alignedBuild = HrtfSetStore::FormBuild::asPrepared)
    {
        return sets.installCustomProfile (bytes, alignedBuild);
    }
    void clearCustomProfile() { sets.clearCustomProfile(); }
    void releaseRetiredProfiles() { sets.releaseRetiredProfiles(); }
    void buildNow (HrtfProfile profile) { sets.buildNow (profile); }
    void setResponseForm (ResponseForm form, HrtfProfile selected,
                          HrtfSetStore::FormBuild build = HrtfSetStore::FormBuild::asPrepared)
    {
        sets.setResponseForm (form, selected, build);
    }

    void reset (HrtfProfile profile, float azimuth, float elevation) noexcept
    {
        renderer.reset (profile, azimuth, elevation);
    }

    void updateTarget (float azimuth, float elevation, const PreparedProfile& profile) noexcept
    {
        renderer.updateTarget (azimuth, elevation, profile);
    }

    void renderBlock (int selected, const float* azimuths, const float* elevations, const float* mono, float* left,
                      float* right, int numSamples) noexcept
    {
        renderer.renderBlock (selected, azimuths, elevations, mono, left, right, numSamples);
    }

    void renderBlock (int selected, const DirectionSource& directions, const float* mono, float* left, float* right,
                      int numSamples) noexcept
    {
        renderer.renderBlock (selected, directions, mono, left, right, numSamples);
    }

    std::pair<float, float> renderSample (int selected, float azimuth, float elevation, float mono) noexcept
    {
        return renderer.renderSample (selected, azimuth, elevation, mono);
    }

    bool isReady() const noexcept { return sets.isReady(); }
    bool isAvailable (int profile) const { return sets.isAvailable (profile); }
    bool isAvailableForAudio (int profile) const noexcept { return sets.isAvailableForAudio (profile); }
    bool isPending (int profile) const noexcept { return sets.isPending (profile); }
    int getTapCount() const noexcept { return sets.getTapCount(); }
    int getLatencySamples() const noexcept { return sets.getLatencySamples(); }
    double getPreparedSampleRate() const noexcept { return sets.getPreparedSampleRate(); }
    int getUpdateInterval() const noexcept { return renderer.getUpdateInterval(); }
    const char* getSimdTargetName() const noexcept { return renderer.getSimdTargetName(); }
    HrtfProfile getCurrentProfile() const noexcept { return renderer.getCurrentProfile(); }

    const PreparedProfile& getEmbeddedProfile (HrtfProfile profile) const
    {
        return sets.getEmbeddedProfile (profile);
    }
    std::shared_ptr<const PreparedProfile> getCustomProfile() const { return sets.getCustomProfile(); }
    size_t getRetiredCustomProfileCount() const { return sets.getRetiredCustomProfileCount(); }

    std::vector<float> getCurrentLeft() const { return renderer.getCurrentLeft(); }
    std::vector<float> getCurrentRight() const { return renderer.getCurrentRight(); }
    const std::vector<float>& getTargetLeft() const noexcept { return renderer.getTargetLeft(); }
    const std::vector<float>& getTargetRight() const noexcept { return renderer.getTargetRight(); }

    const HrtfSetStore& getSets() const noexcept { return sets; }

private:
    HrtfSetStore sets;
    BinauralRenderer renderer { sets };
};
} // namespace orvane
