#pragma once

namespace orvane
{
// The lengths one playback cycle can take, in the order of the `length` choices.
// A bar counts as four beats whatever the host's time signature.
struct CycleLength
{
    const char* name;
    double beats; // < 0: the path's own duration
};

inline constexpr CycleLength cycleLengths[] = {
    { "1 Beat", 1 },    { "2 Beats", 2 },   { "1 Bar", 4 },     { "2 Bars", 8 },
    { "4 Bars", 16 },   { "8 Bars", 32 },   { "16 Bars", 64 },  { "32 Bars", 128 },
    { "64 Bars", 256 }, { "128 Bars", 512 }, { "Full Take", -1 },
};

inline constexpr int cycleLengthCount = (int) (sizeof (cycleLengths) / sizeof (cycleLengths[0]));
inline constexpr int fullTakeLengthIndex = cycleLengthCount - 1;
} // namespace orvane
