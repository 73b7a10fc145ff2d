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

// When a change of form builds the sets' responses in the new form: before the change
// returns, as the last preparation said (the selected set's first, or all of them), or
// all of them in the background.
enum class FormBuild
{
    asPrepared,
    inBackground
};
} // namespace orvane
