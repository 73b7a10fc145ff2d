#pragma once

#include "IldTable.h"

#include <juce_graphics/juce_graphics.h>

namespace orvane::host
{
// Where the bands' panels lie on the picture and the ILD range they share.
struct IldPlotLayout
{
    std::array<juce::Rectangle<float>, ildPlotBands.size()> panels;
    float lowDb = 0.0f, highDb = 0.0f;

    juce::Point<float> at (size_t panel, float azimuth, float ildDb) const;
};

IldPlotLayout ildPlotLayout (const IldTable& table);

// The ILD at ear level against azimuth from 0 to 180 degrees, one panel per band: the
// measured responses and the render of each form in the table, the grid points marked.
juce::Image drawIldPlot (const IldTable& table, const juce::String& title);

// The colour of a form's curve; an empty form is the measurement.
juce::Colour ildCurveColour (const juce::String& form);
} // namespace orvane::host
