#pragma once

namespace orvane
{
// The selectable HRTF sets by their index among the hrtfProfile parameter's choices, the
// number a project stores. The factory sets are listed, with these indices, in
// FactoryHrtfSets.h; a set added there later takes the next index after customSofa.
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
} // namespace orvane
