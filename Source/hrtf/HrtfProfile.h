#pragma once

namespace orvane
{
// The selectable HRTF sets, in the order of the hrtfProfile parameter's choices.
enum class HrtfProfile : int
{
    sadieKu100 = 0,
    sadieKemar = 1,
    fabian = 2,
    hutubsSmall = 3,
    hutubsMedium = 4,
    hutubsLarge = 5,
    customSofa = 6
};

inline constexpr int embeddedHrtfProfileCount = 6;
inline constexpr int hrtfProfileCount = 7;
} // namespace orvane
