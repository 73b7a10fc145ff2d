#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

namespace orvane::host
{
// The bands an ILD plot draws, as the measurement names its columns (Hz).
struct IldBand
{
    int low, high;
    const char* caption;
};

inline constexpr std::array<IldBand, 2> ildPlotBands { { { 8000, 16000, "ILD IN THE 8-16 KHZ OCTAVE" }, { 4000, 8000, "ILD IN THE 4-8 KHZ OCTAVE" } } };

// A table written by scripts/measure-hrtf-interpolation.py: per direction and form of
// interpolation, the rendered and the measured interaural level difference of each band.
struct IldTable
{
    struct Row
    {
        juce::String form;
        float elevation = 0.0f, azimuth = 0.0f;
        bool onGrid = false;
        std::array<float, ildPlotBands.size()> rendered {}, measured {};
    };

    juce::String setName;
    std::vector<Row> rows;

    // The forms in the order they first appear.
    juce::StringArray forms() const;

    // From the CSV text; false (with a reason) when a column is missing, a value is not a
    // number or the table holds no row or several sets.
    static bool fromCsv (const juce::String& text, IldTable& table, juce::String& error);
};
} // namespace orvane::host
