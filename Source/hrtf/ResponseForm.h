#pragma once

namespace orvane
{
// How the renderer forms the filters between the grid points of a set.
enum class ResponseForm
{
    // The raw responses, each with its arrival delay inside, interpolated as they are.
    grid,
    // Shapes aligned to a common onset interpolated apart from their delays, then placed
    // at the interpolated delay.
    aligned
};
} // namespace orvane
