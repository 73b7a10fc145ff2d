#pragma once

#include "DryDelay.h"
#include "LinearRamp.h"
#include "OutputMode.h"
#include "StereoSpatialiser.h"
#include "hrtf/HeadPose.h"
#include "hrtf/HrtfEngine.h"
#include "motion/MotionPoint.h"

#include <array>
#include <atomic>
#include <optional>

namespace orvane
{
// Turns the input and one source position per sample into the output pair in the block's
// output mode: the stereo spatialiser, or the binaural renderer with the dry signal delayed
// to stay aligned with it; then the DRY/WET mix. Knows nothing of the host; prepare runs
// off the audio thread, beginBlock and process on it, neither allocating nor locking.
class RenderStage
{
public:
    // What decides the block's treatment.
    struct BlockSettings
    {
        OutputMode outputMode = OutputMode::stereo;
        int hrtfProfile = 0;      // a choice index, below hrtfProfileCount
        float dryWet = 1.0f;      // 0..1
        bool nothingToPlay = false; // the input passes through untouched
        // The listener's head, when it turns the binaural scene; loudspeakers do not turn
        // with the head, so stereo ignores it.
        std::optional<HeadPose> head;
    };

    // The engine is prepared by its owner beforehand; binauralLatency is its latency.
    void prepare (double sampleRate, int binauralLatency, const BlockSettings& settings);

    void beginBlock (const BlockSettings& settings) noexcept;

    // Replaces left and right in place. With a mono input, right is ignored and the left
    // input feeds both sides. Any input is accepted: non-finite samples count as silence,
    // levels beyond +60 dBFS as that level, and non-finite coordinates as the centre.
    void process (const MotionPoint* positions, float* left, float* right, bool monoInput, int numSamples) noexcept;

    HrtfEngine& getHrtfEngine() noexcept { return hrtfEngine; }
    const HrtfEngine& getHrtfEngine() const noexcept { return hrtfEngine; }
    // The mode the output is made in: stereo while the mode asked for cannot render (its
    // set not ready, or nothing to play).
    OutputMode getModeInUse() const noexcept { return modeInUse; }
    // The latency the host should see now: the latency of the mode in use.
    int getWantedLatency() const noexcept { return wantedLatency.load(); }

private:
    static constexpr int chunkSize = 64;

    OutputMode modeToRender (const BlockSettings& settings) const noexcept;
    void useMode (OutputMode mode) noexcept;
    int latencyOf (OutputMode mode) const noexcept;
    const MotionPoint* usablePositions (const MotionPoint* positions, int numSamples) noexcept;
    const float* nextWetWeights (int numSamples) noexcept;
    void processStereo (const MotionPoint* positions, float* left, float* right, bool monoInput, bool passEverything,
                        int numSamples) noexcept;
    void mixStereo (const MotionPoint* positions, float* left, float* right, bool monoInput, bool passEverything,
                    const float* wet, int numSamples) noexcept;
    void processBinaural (const MotionPoint* positions, float* left, float* right, bool monoInput,
                          bool passEverything, int numSamples, int samplesAfter) noexcept;
    void mixBinaural (float* left, float* right, const float* wet, int numSamples) noexcept;
    void renderBinaural (const MotionPoint* positions, const float* left, const float* right, bool monoInput,
                         int numSamples) noexcept;

    StereoSpatialiser spatialiser;
    HrtfEngine hrtfEngine;
    DryDelay dryDelay;
    LinearRamp wetMix;
    int wetRampSamples = 0;
    int binauralLatency = 0;
    OutputMode modeInUse = OutputMode::stereo;
    bool hrtfResetPending = false;
    BlockSettings block;
    std::atomic<int> wantedLatency { 0 };

    // The chunk being processed: its positions, DRY/WET weights, and stereo and binaural treatments.
    std::array<MotionPoint, chunkSize> chunkPositions {};
    std::array<float, chunkSize> chunkWet {};
    std::array<float, chunkSize> stereoLeft {}, stereoRight {}, stereoLevel {};
    std::array<float, chunkSize> mono {}, binauralLeft {}, binauralRight {}, dryLeft {}, dryRight {};
};
} // namespace orvane
