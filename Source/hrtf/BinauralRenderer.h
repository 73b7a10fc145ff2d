#pragma once

#include "BinauralKernels.h"
#include "Direction.h"
#include "HrtfSetStore.h"

#include <utility>
#include <vector>

namespace orvane
{
// The per-sample binaural convolution through the sets of a store, with filters that
// glide between directions and between sets.
//
// prepare runs off the audio thread, after the store's preparation. reset, updateTarget,
// renderBlock and renderSample run on the audio thread; they never allocate, free or lock.
struct GridCell;

class BinauralRenderer
{
public:
    explicit BinauralRenderer (const HrtfSetStore& sets);
    BinauralRenderer (const BinauralRenderer&) = delete;
    BinauralRenderer& operator= (const BinauralRenderer&) = delete;

    // Sizes the filters for the store's sets and puts the renderer at rest on the selected
    // set (the first factory set when the custom one is selected), facing front. With the
    // store not ready the renderer stays silent.
    void prepare (double sampleRate, HrtfProfile selected);

    // Jumps to a set and direction with no transition and clears the input history.
    // Does nothing when that set is unavailable.
    void reset (HrtfProfile profile, float azimuth, float elevation) noexcept;

    // Bilinear interpolation of a set's grid for a direction, into the target filters.
    void updateTarget (float azimuth, float elevation, const PreparedProfile& profile) noexcept;

    // Mono samples through the selected set (a choice index), each at its own direction,
    // into the left and right outputs. Silence, with the state kept, while the set is unavailable.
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

    int getUpdateInterval() const noexcept { return updateInterval; }
    const char* getSimdTargetName() const noexcept { return kernels.targetName; }
    HrtfProfile getCurrentProfile() const noexcept { return currentProfileId; }

    // Copies of the current filters as the last call left them.
    std::vector<float> getCurrentLeft() const { return { current[0], current[0] + tapCount }; }
    std::vector<float> getCurrentRight() const { return { current[1], current[1] + tapCount }; }
    const std::vector<float>& getTargetLeft() const noexcept { return targetLeft; }
    const std::vector<float>& getTargetRight() const noexcept { return targetRight; }

private:
    // The set a choice index renders now (selected may become the set in use), or null.
    const PreparedProfile* setToRender (int& selected, const PreparedProfile* custom,
                                        const SharedPreparedSet* alignedCustom) const noexcept;
    // The per-sample bookkeeping before the convolution; true when the filters take a ramp step.
    bool advanceFilters (const PreparedProfile& set, int selected, const DirectionSource& directions,
                         int index) noexcept;
    void checkDirection (float azimuth, float elevation, const PreparedProfile& set) noexcept;
    // The target filters for a direction and, over rampSamples (0: none), the steps towards them.
    void aimFilters (float azimuth, float elevation, const PreparedProfile& set, int rampSamples) noexcept;
    // The same from a set in the aligned form: its shapes and onsets interpolated apart, the
    // shape then placed at the onset.
    void aimAlignedFilters (const GridCell& cell, const PreparedProfile& set, int rampSamples) noexcept;
    // How many samples from this one on can share one run of the kernels (1 to maxRun).
    int samplesTogether (int remaining, bool ramping) const noexcept;
    void skipBookkeeping (int samples) noexcept;
    void pushInputs (const float* mono, int count) noexcept;
    void convolveRun (const float* mono, int count, bool ramping, float* left, float* right) noexcept;
    int setChangeSamples() const noexcept;

    const HrtfSetStore& sets;
    BinauralKernels kernels;

    // The input, newest first from historyWriteIndex, which moves down one slot per sample:
    // the last tapCount samples (and the maxRun - 1 before, for a run) are one contiguous
    // window. 2 x tapCount + maxRun slots; at the front the newest samples are moved back.
    static constexpr int maxRun = 64;
    std::vector<float> history;
    std::vector<float> targetLeft, targetRight;
    // An interpolated aligned shape at alignedShapeOffset, with zeros on both sides as far as
    // the farthest onset and the fractional delay's reach.
    std::vector<float> alignedShape;
    size_t alignedShapeOffset = 0;
    const float* fractionalDelays = nullptr; // FractionalDelayKernel::table()

    // The filters the kernels work on and their steps, left then right, each at a cache-line
    // boundary of one block: the kernels' loads never straddle two lines.
    std::vector<float> filterBlock;
    float* current[2] {};
    float* step[2] {};

    // The store's tap count and latency when the renderer was prepared.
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
} // namespace orvane
