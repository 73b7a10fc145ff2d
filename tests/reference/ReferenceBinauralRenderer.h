#pragma once

#include "hrtf/HrtfSetStore.h"

#include <utility>
#include <vector>

namespace orvane::test
{
// The binaural renderer as it was before it was vectorised, kept unchanged as the model
// the fast BinauralRenderer is checked against: plain scalar code, one sample at a time,
// the filters ramped tap by tap and the products summed in order of increasing tap. It
// renders through the sets of the real store.
class ReferenceBinauralRenderer
{
public:
    explicit ReferenceBinauralRenderer (const HrtfSetStore& sets);
    ReferenceBinauralRenderer (const ReferenceBinauralRenderer&) = delete;
    ReferenceBinauralRenderer& operator= (const ReferenceBinauralRenderer&) = delete;

    // Sizes the filters for the store's sets and puts the renderer at rest on the selected
    // set, facing front.
    void prepare (double sampleRate, HrtfProfile selected);

    // Jumps to a set and direction with no transition and clears the input history.
    // Does nothing when that set is unavailable.
    void reset (HrtfProfile profile, float azimuth, float elevation) noexcept;

    // Bilinear interpolation of a set's grid for a direction, into the target filters.
    void updateTarget (float azimuth, float elevation, const PreparedProfile& profile) noexcept;

    // Mono samples through the selected set, each at its own direction, into the left and
    // right outputs. Silence, with the state kept, while the set is unavailable.
    void renderBlock (int selected, const float* azimuths, const float* elevations, const float* mono,
                      float* left, float* right, int numSamples) noexcept;

    // One sample of renderBlock: (left, right).
    std::pair<float, float> renderSample (int selected, float azimuth, float elevation, float mono) noexcept;

    int getUpdateInterval() const noexcept { return updateInterval; }
    HrtfProfile getCurrentProfile() const noexcept { return currentProfileId; }

    const std::vector<float>& getCurrentLeft() const noexcept { return currentLeft; }
    const std::vector<float>& getCurrentRight() const noexcept { return currentRight; }
    const std::vector<float>& getTargetLeft() const noexcept { return targetLeft; }
    const std::vector<float>& getTargetRight() const noexcept { return targetRight; }

private:
    std::pair<float, float> renderOne (const PreparedProfile& set, int selected, float azimuth, float elevation,
                                       float mono) noexcept;
    void checkDirection (float azimuth, float elevation, const PreparedProfile& set) noexcept;
    void advanceRamp() noexcept;
    std::pair<float, float> convolve (float mono) noexcept;
    int setChangeSamples() const noexcept;

    const HrtfSetStore& sets;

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
    std::uint64_t currentIdentity = 0;
};
} // namespace orvane::test
