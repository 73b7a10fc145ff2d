#pragma once

namespace orvane
{
// How the output pair is made: the stereo spatialiser for loudspeakers, or the binaural
// renderer for headphones. Code that treats the modes differently switches over every one,
// so that the compiler names each place a new mode must be handled.
enum class OutputMode
{
    stereo,
    binaural
};

// The mode the BINAURAL HQ switch (a host parameter and the window's toggle) selects.
constexpr OutputMode outputModeOfSwitch (bool binauralHQ) noexcept
{
    return binauralHQ ? OutputMode::binaural : OutputMode::stereo;
}

// Whether the mode renders through the selected HRTF set: the set is then in use, its
// history starts clean when the mode does, and the window shows it lit.
constexpr bool rendersThroughHrtfSet (OutputMode mode) noexcept
{
    switch (mode)
    {
        case OutputMode::stereo:
            return false;
        case OutputMode::binaural:
            return true;
    }

    return false;
}
} // namespace orvane
