#pragma once

#include "hrtf/HeadPose.h"

#include <cmath>
#include <cstdint>

namespace orvane
{
// A head pose in one 64-bit word, so that the audio thread reads it whole from one atomic:
// each quaternion component in 16 bits (about 0.004 degrees). Facing front packs and
// unpacks exactly.
namespace PackedHeadPose
{
inline constexpr float scale = 32767.0f;

inline std::uint64_t pack (const HeadPose& pose) noexcept
{
    const auto part = [] (float c, int shift) {
        const auto q = (std::int16_t) std::lround (std::fmax (-1.0f, std::fmin (1.0f, c)) * scale);
        return (std::uint64_t) (std::uint16_t) q << shift;
    };
    return part (pose.w, 48) | part (pose.x, 32) | part (pose.y, 16) | part (pose.z, 0);
}

inline HeadPose unpack (std::uint64_t packed) noexcept
{
    const auto part = [packed] (int shift) { return (float) (std::int16_t) (std::uint16_t) (packed >> shift) / scale; };
    const HeadPose rounded { part (48), part (32), part (16), part (0) };
    return HeadPose::fromQuaternion (rounded.w, rounded.x, rounded.y, rounded.z).value_or (HeadPose {});
}

inline const std::uint64_t front = pack (HeadPose {});
} // namespace PackedHeadPose
} // namespace orvane
