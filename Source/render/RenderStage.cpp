#include "RenderStage.h"

#include "hrtf/Direction.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane
{
namespace
{
constexpr double wetRampSeconds = 0.02;
constexpr float centreTolerance = 1.0e-5f;

// +60 dBFS: beyond any real signal, and far enough from the float range that nothing
// downstream (a meter squaring the output, say) can overflow.
constexpr float inputLimit = 1000.0f;

bool atCentre (const MotionPoint& p) noexcept
{
    return std::abs (p.x) < centreTolerance && std::abs (p.y) < centreTolerance && std::abs (p.z) < centreTolerance;
}

// What a faulty upstream plug-in or host sends must not stay in a filter or a history:
// NaN and infinities become silence, absurd levels are limited, and subnormals are
// flushed, as they would be inside the block anyway.
float usableSample (float v) noexcept
{
    const float magnitude = std::abs (v);

    if (magnitude <= inputLimit) // false for NaN
        return magnitude >= std::numeric_limits<float>::min() ? v : 0.0f;

    return std::isfinite (v) ? std::copysign (inputLimit, v) : 0.0f;
}

void makeUsable (float* samples, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
        samples[i] = usableSample (samples[i]);
}

// A stored path may hold any number; a coordinate that is not finite counts as the centre.
float usableCoordinate (float v) noexcept { return std::isfinite (v) ? v : 0.0f; }

// The DRY/WET mix of one output sample, w from 0 (dry) to 1 (wet), the level on the wet side.
float mixed (float dry, float wet, float level, float w) noexcept
{
    return dry + w * (level * wet - dry);
}

Direction usableDirection (const MotionPoint& p) noexcept
{
    return directionFromPosition (usableCoordinate (p.x), usableCoordinate (p.y), usableCoordinate (p.z));
}

// The direction the renderer uses: where the source lies for the listener's head.
Direction heardDirection (const MotionPoint& p, const std::optional<HeadPose>& head) noexcept
{
    const auto inRoom = usableDirection (p);
    return head.has_value() ? head->headRelative (inRoom) : inRoom;
}

struct HeadTurnedPositions
{
    const MotionPoint* positions;
    const HeadPose* head;
};

// In stereo a source at the centre leaves the input untouched.
bool passesInput (bool passEverything, const MotionPoint& p) noexcept { return passEverything || atCentre (p); }
} // namespace

void RenderStage::prepare (double sampleRate, int latency, const BlockSettings& settings)
{
    spatialiser.prepare (sampleRate);
    binauralLatency = latency;
    dryDelay.prepare (binauralLatency);

    block = settings;
    useMode (modeToRender (settings));

    wetRampSamples = (int) std::floor (sampleRate * wetRampSeconds);
    wetMix.jumpTo (settings.dryWet);
}

OutputMode RenderStage::modeToRender (const BlockSettings& settings) const noexcept
{
    switch (settings.outputMode)
    {
        case OutputMode::stereo:
            return OutputMode::stereo;
        case OutputMode::binaural:
            return hrtfEngine.isReady() && hrtfEngine.isAvailableForAudio (settings.hrtfProfile) && ! settings.nothingToPlay
                       ? OutputMode::binaural
                       : OutputMode::stereo;
    }

    return OutputMode::stereo;
}

// Every change of mode starts the new one from a clean history.
void RenderStage::useMode (OutputMode mode) noexcept
{
    modeInUse = mode;
    hrtfResetPending = rendersThroughHrtfSet (mode);
    wantedLatency = latencyOf (mode);
}

int RenderStage::latencyOf (OutputMode mode) const noexcept
{
    switch (mode)
    {
        case OutputMode::stereo:
            return 0;
        case OutputMode::binaural:
            return binauralLatency;
    }

    return 0;
}

void RenderStage::beginBlock (const BlockSettings& settings) noexcept
{
    block = settings;
    const auto mode = modeToRender (settings);

    if (mode != modeInUse)
    {
        dryDelay.clear();
        useMode (mode);
    }

    wetMix.setTarget (settings.dryWet, wetRampSamples);
}

void RenderStage::process (const MotionPoint* positions, float* left, float* right, bool monoInput,
                           int numSamples) noexcept
{
    // Read once: the compiler cannot know that the output never overwrites them.
    const auto mode = modeInUse;
    const bool passEverything = block.nothingToPlay;

    for (int start = 0; start < numSamples; start += chunkSize)
    {
        const int n = std::min (chunkSize, numSamples - start);
        float* l = left + start;
        float* r = right + start;

        makeUsable (l, n);
        if (! monoInput)
            makeUsable (r, n);

        switch (mode)
        {
            case OutputMode::stereo:
                processStereo (positions + start, l, r, monoInput, passEverything, n);
                break;
            case OutputMode::binaural:
                processBinaural (positions + start, l, r, monoInput, passEverything, n, numSamples - start - n);
                break;
        }
    }
}

void RenderStage::processStereo (const MotionPoint* positions, float* left, float* right, bool monoInput,
                                 bool passEverything, int numSamples) noexcept
{
    const MotionPoint* p = usablePositions (positions, numSamples);
    spatialiser.process (p, left, monoInput ? nullptr : right, stereoLeft.data(), stereoRight.data(), stereoLevel.data(),
                         numSamples);
    mixStereo (p, left, right, monoInput, passEverything, nextWetWeights (numSamples), numSamples);
}

// The positions are the caller's: the renderer and the spatialiser make them usable where they read them.
void RenderStage::processBinaural (const MotionPoint* positions, float* left, float* right, bool monoInput,
                                   bool passEverything, int numSamples, int samplesAfter) noexcept
{
    renderBinaural (positions, left, right, monoInput, numSamples);

    // The stereo filters follow the input in every mode, so they are settled whenever stereo
    // takes over; binaural uses only the level.
    spatialiser.follow (positions, left, monoInput ? nullptr : right, stereoLevel.data(), numSamples, samplesAfter);

    dryDelay.process (left, monoInput ? left : right, dryLeft.data(), dryRight.data(), numSamples);

    if (passEverything)
    {
        for (int i = 0; i < numSamples; ++i)
        {
            wetMix.next();
            right[i] = monoInput ? left[i] : right[i];
        }

        return;
    }

    mixBinaural (left, right, nextWetWeights (numSamples), numSamples);
}

const MotionPoint* RenderStage::usablePositions (const MotionPoint* positions, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        const auto& p = positions[i];
        chunkPositions[(size_t) i] = { usableCoordinate (p.x), usableCoordinate (p.y), usableCoordinate (p.z), p.beat };
    }

    return chunkPositions.data();
}

// The DRY/WET weight of each of the next samples, the ramp moved on by as many.
const float* RenderStage::nextWetWeights (int numSamples) noexcept
{
    if (wetMix.isSteady())
        std::fill_n (chunkWet.begin(), numSamples, wetMix.getTarget());
    else
        for (int i = 0; i < numSamples; ++i)
            chunkWet[(size_t) i] = wetMix.next();

    return chunkWet.data();
}

// The stereo mix, without branches: both outcomes are computed and one is kept.
void RenderStage::mixStereo (const MotionPoint* positions, float* left, float* right, bool monoInput,
                             bool passEverything, const float* wet, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        const float inL = left[i];
        const float inR = monoInput ? inL : right[i];
        const float level = stereoLevel[(size_t) i];
        const bool dry = passesInput (passEverything, positions[i]);
        const float outL = mixed (inL, stereoLeft[(size_t) i], level, wet[i]);
        const float outR = mixed (inR, stereoRight[(size_t) i], level, wet[i]);
        left[i] = dry ? inL : outL;
        right[i] = dry ? inR : outR;
    }
}

// The binaural mix, the dry pair delayed.
void RenderStage::mixBinaural (float* left, float* right, const float* wet, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        const auto k = (size_t) i;
        left[i] = mixed (dryLeft[k], binauralLeft[k], stereoLevel[k], wet[i]);
        right[i] = mixed (dryRight[k], binauralRight[k], stereoLevel[k], wet[i]);
    }
}

void RenderStage::renderBinaural (const MotionPoint* positions, const float* left, const float* right,
                                  bool monoInput, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
        mono[(size_t) i] = (left[i] + (monoInput ? left[i] : right[i])) * 0.5f;

    // Every entry into binaural mode starts from a clean history, already facing the source.
    if (hrtfResetPending)
    {
        const auto d = heardDirection (positions[0], block.head);
        hrtfEngine.reset ((HrtfProfile) block.hrtfProfile, d.azimuth, d.elevation);
        hrtfResetPending = false;
    }

    // Directions are worked out only where the renderer looks at them.
    const HeadTurnedPositions turned { positions, block.head.has_value() ? &*block.head : nullptr };
    const HrtfEngine::DirectionSource inRoom { [] (const void* context, int i) noexcept {
                                                  return usableDirection (static_cast<const MotionPoint*> (context)[i]);
                                              },
                                               positions };
    const HrtfEngine::DirectionSource forTheHead { [] (const void* context, int i) noexcept {
                                                      const auto& t = *static_cast<const HeadTurnedPositions*> (context);
                                                      return t.head->headRelative (usableDirection (t.positions[i]));
                                                  },
                                                   &turned };
    const auto& directions = turned.head != nullptr ? forTheHead : inRoom;
    hrtfEngine.renderBlock (block.hrtfProfile, directions, mono.data(), binauralLeft.data(), binauralRight.data(),
                            numSamples);
}
} // namespace orvane
