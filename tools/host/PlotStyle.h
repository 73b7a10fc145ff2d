#pragma once

#include "state/FileReplacement.h"
#include "ui/Palette.h"

#include <juce_graphics/juce_graphics.h>

namespace orvane::host::plotstyle
{
// The plug-in's own colours, so that plots sit beside its window in the documentation.
inline const juce::Colour background = palette::slate;
inline const juce::Colour panel = palette::panel;
inline const juce::Colour grid = palette::panelEdge;
inline const juce::Colour text = palette::chalk;
inline const juce::Colour dimText = palette::dimChalk;

inline juce::Font titleFont() { return juce::Font (26.0f, juce::Font::bold); }
inline juce::Font subtitleFont() { return juce::Font (16.0f); }
inline juce::Font labelFont() { return juce::Font (14.0f); }
inline juce::Font captionFont() { return juce::Font (13.0f, juce::Font::bold).withExtraKerningFactor (0.12f); }

// The title block at the top of every plot.
inline void drawHeader (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& title,
                        const juce::String& subtitle)
{
    g.setColour (text);
    g.setFont (titleFont());
    g.drawText (title, area.removeFromTop (34), juce::Justification::bottomLeft);
    g.setColour (dimText);
    g.setFont (subtitleFont());
    g.drawText (subtitle, area.removeFromTop (26), juce::Justification::centredLeft);
}

// The rounded plate behind a chart, a little larger than the chart's area.
inline void drawPanel (juce::Graphics& g, juce::Rectangle<float> area)
{
    g.setColour (panel);
    g.fillRoundedRectangle (area.expanded (8.0f), 8.0f);
    g.setColour (grid);
    g.drawRoundedRectangle (area.expanded (8.0f), 8.0f, 1.2f);
}

// Writes the image as a PNG into a stream; the image must outlive the writer.
orvane::StreamWriter pngWriter (const juce::Image& image);
} // namespace orvane::host::plotstyle
