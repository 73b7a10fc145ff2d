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
    binauralInUse = wantsBinaural (settings);
    hrtfResetPending = binauralInUse;
    wantedLatency = binauralInUse ? binauralLatency : 0;

    wetRampSamples = (int) std::floor (sampleRate * wetRampSeconds);
    wetMix.jumpTo (settings.dryWet);
}

bool RenderStage::wantsBinaural (const BlockSettings& settings) const noexcept
{
    return settings.binauralHQ && hrtfEngine.isReady() && hrtfEngine.isAvailableForAudio (settings.hrtfProfile)
        && ! settings.nothingToPlay;
}

void RenderStage::beginBlock (const BlockSettings& settings) noexcept
{
    block = settings;
    const bool inUse = wantsBinaural (settings);

    if (inUse != binauralInUse)
    {
        binauralInUse = inUse;
        dryDelay.clear();
        hrtfResetPending = inUse;
        wantedLatency = inUse ? binauralLatency : 0;
    }

    wetMix.setTarget (settings.dryWet, wetRampSamples);
}

void RenderStage::process (const MotionPoint* positions, float* left, float* right, bool monoInput,
                           int numSamples) noexcept
{
    // Read once: the compiler cannot know that the output never overwrites them.
    const bool binaural = binauralInUse;
    const bool passEverything = block.nothingToPlay;

    for (int start = 0; start < numSamples; start += chunkSize)
    {
        const int n = std::min (chunkSize, numSamples - start);
        float* l = left + start;
        float* r = right + start;

        makeUsable (l, n);
        if (! monoInput)
            makeUsable (r, n);

        if (binaural)
        {
            processBinaural (positions + start, l, r, monoInput, passEverything, n, numSamples - start - n);
            continue;
        }

        const MotionPoint* p = usablePositions (positions + start, n);
        spatialiser.process (p, l, monoInput ? nullptr : r, stereoLeft.data(), stereoRight.data(), stereoLevel.data(),
                             n);

        if (wetMix.isSteady())
        {
            mixStereo (p, l, r, monoInput, passEverything, wetMix.getTarget(), n);
            continue;
        }

        for (int i = 0; i < n; ++i)
        {
            const float inL = l[i];
            const float inR = monoInput ? inL : r[i];
            const float w = wetMix.next();

            if (passesInput (passEverything, p[i]))
            {
                l[i] = inL;
                r[i] = inR;
                continue;
            }

            const float level = stereoLevel[(size_t) i];
            l[i] = mixed (inL, stereoLeft[(size_t) i], level, w);
            r[i] = mixed (inR, stereoRight[(size_t) i], level, w);
        }
    }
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

    if (wetMix.isSteady())
        return mixBinaural (left, right, wetMix.getTarget(), numSamples);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto k = (size_t) i;
        const float w = wetMix.next();
        left[i] = mixed (dryLeft[k], binauralLeft[k], stereoLevel[k], w);
        right[i] = mixed (dryRight[k], binauralRight[k], stereoLevel[k], w);
    }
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

// The stereo mix at a steady DRY/WET, as the general loop computes it, without branches.
void RenderStage::mixStereo (const MotionPoint* positions, float* left, float* right, bool monoInput,
                             bool passEverything, float w, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        const float inL = left[i];
        const float inR = monoInput ? inL : right[i];
        const float level = stereoLevel[(size_t) i];
        const bool dry = passesInput (passEverything, positions[i]);
        const float outL = mixed (inL, stereoLeft[(size_t) i], level, w);
        const float outR = mixed (inR, stereoRight[(size_t) i], level, w);
        left[i] = dry ? inL : outL;
        right[i] = dry ? inR : outR;
    }
}

// The binaural mix at a steady DRY/WET, as the general loop computes it, the dry pair delayed.
void RenderStage::mixBinaural (float* left, float* right, float w, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        const auto k = (size_t) i;
        left[i] = mixed (dryLeft[k], binauralLeft[k], stereoLevel[k], w);
        right[i] = mixed (dryRight[k], binauralRight[k], stereoLevel[k], w);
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
