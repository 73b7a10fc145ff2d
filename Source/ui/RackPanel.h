#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orvane
{
// The window's background: a dark faceplate between two wooden cheeks held by four
// rack screws, with a recessed header strip and bottom strip behind the controls.

// The bitmaps the panel is drawn from; any of them may be invalid, and is then drawn.
struct RackImages
{
    juce::Image faceplate, woodLeft, woodRight, screw;

    static RackImages embedded();
};

// Paints everything behind the editor's controls into bounds (the editor's local bounds).
void paintRackPanel (juce::Graphics&, juce::Rectangle<float> bounds);
void paintRackPanel (juce::Graphics&, juce::Rectangle<float> bounds, const RackImages&);

// One side cheek: the wood's central strip, cropped to the area's aspect so the grain
// keeps its proportions; a dark brown gradient when the image is invalid.
void drawWoodImage (juce::Graphics&, juce::Rectangle<float> area, bool right);
void drawWoodImage (juce::Graphics&, juce::Rectangle<float> area, const juce::Image& wood);

// A rack screw of the given diameter; a grey disc with a cross when the image is invalid.
void drawRackFastener (juce::Graphics&, juce::Point<float> centre, float size);
void drawRackFastener (juce::Graphics&, juce::Point<float> centre, float size, const juce::Image& screw);
} // namespace orvane
