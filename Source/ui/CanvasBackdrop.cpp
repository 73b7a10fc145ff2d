/*
 * Paints the parts of the canvas that depend only on its size and view: the panel with its well,
 * the floor with its labels, the sheen and the well's edge. The functions keep no state and share
 * the origins below, so that well, sheen and edge line up. CanvasLayerCache renders the frame and
 * then the floor into one image, and the sheen into another that covers only canvasSheenBounds; it
 * draws the edge directly, last.
 */
#include "CanvasBackdrop.h"

#include "Palette.h"

namespace orvane
{
namespace
{
// Each origin serves as both x and y of the top left corner.
constexpr float panelOrigin = 8.0f;
constexpr float wellOrigin = 14.0f;
constexpr float wellCorner = 5.5f;

void drawLabel (juce::Graphics& g, const char* text, float x, float y, float w, juce::Justification justification)
{
    // The labels hold accented letters, so the bytes must be read as UTF-8.
    g.drawText (juce::String::fromUTF8 (text), juce::Rectangle<float> (x, y, w, 16.0f), justification, true);
}
} // namespace

void paintCanvasFrame (juce::Graphics& g, const CanvasScene& scene)
{
    const float pW = scene.panelWidth(), pH = scene.panelHeight();
    const float iW = scene.innerWidth(), iH = scene.innerHeight();

    // The shadow goes first and lies 2 lower than the panel, which then covers most of it.
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 128));
    g.fillRoundedRectangle (panelOrigin, 10.0f, pW, pH, 7.0f);

    // The gradient is linear and runs from the top left corner to the bottom right one.
    g.setGradientFill ({ juce::Colour (0xff0d0d10), panelOrigin, panelOrigin,
                         juce::Colour (0xff020203), pW + panelOrigin, pH + panelOrigin, false });
    g.fillRoundedRectangle (panelOrigin, panelOrigin, pW, pH, 9.0f);
    g.setColour (palette::steel.withAlpha ((juce::uint8) 148));
    g.drawRoundedRectangle (panelOrigin, panelOrigin, pW, pH, 9.0f, 1.2f);

    g.setGradientFill ({ juce::Colour (0xff0d0c0f), wellOrigin, wellOrigin,
                         juce::Colour (0xff010102), iW + wellOrigin, iH + wellOrigin, false });
    g.fillRoundedRectangle (wellOrigin, wellOrigin, iW, iH, wellCorner);
}

void paintCanvasFloor (juce::Graphics& g, const CanvasScene& scene)
{
    const auto& v = scene.view;
    // The far edge is 0.54 of the near one, which gives the perspective: a usable width of 600
    // makes them 324 and 600.
    const float farHalf = 0.27f * v.usableWidth;

    juce::Path floor;
    floor.startNewSubPath (v.centreX - farHalf, v.farY);
    floor.lineTo (v.centreX + farHalf, v.farY);
    floor.lineTo (26.0f + v.usableWidth, v.nearY);
    floor.lineTo (26.0f, v.nearY);
    floor.closeSubPath();

    g.setGradientFill ({ juce::Colour (0xff28272a), v.centreX, v.farY, juce::Colour (0xff111113), v.centreX, v.nearY, false });
    g.fillPath (floor);
    g.setColour (palette::dimChalk.withAlpha ((juce::uint8) 33));
    g.strokePath (floor, juce::PathStrokeType (1.0f));

    g.setColour (palette::dimChalk.withAlpha ((juce::uint8) 158));
    g.setFont (juce::Font (10.0f, juce::Font::bold));
    drawLabel (g, "AVANT", v.centreX - 45.0f, v.farY - 20.0f, 90.0f, juce::Justification::centred);
    drawLabel (g, "ARRIÈRE", v.centreX - 45.0f, v.nearY - 2.0f, 90.0f, juce::Justification::centred);
    // The side labels are inset 4 from the near corners: the left box starts at 30 against 26, the
    // right one ends at usableWidth + 22 against usableWidth + 26.
    drawLabel (g, "GAUCHE", 30.0f, v.nearY - 25.0f, 74.0f, juce::Justification::centredLeft);
    drawLabel (g, "DROITE", v.usableWidth - 52.0f, v.nearY - 25.0f, 74.0f, juce::Justification::centredRight);
}

// Must follow the shape in paintCanvasSheen, because the cached image is no larger than this and
// cuts off the rest. The width is rounded up with one pixel to spare: an inner width of 410 gives
// 184.5, then 186.
juce::Rectangle<int> canvasSheenBounds (const CanvasScene& scene)
{
    // The quadrilateral reaches no further right than 0.45 of the well's width.
    return juce::Rectangle<int> ((int) wellOrigin, (int) wellOrigin, juce::roundToInt (scene.innerWidth()),
                                 juce::roundToInt (scene.innerHeight()))
        .withWidth ((int) std::ceil (0.45f * scene.innerWidth()) + 1);
}

void paintCanvasSheen (juce::Graphics& g, const CanvasScene& scene)
{
    const float iW = scene.innerWidth(), iH = scene.innerHeight();
    const float o = wellOrigin;

    // Restores the caller's clip region on return.
    const juce::Graphics::ScopedSaveState clip (g);
    // The shape's corners lie outside the well on the left, above and below, so the clip makes its
    // visible edges there.
    g.reduceClipRegion (juce::Rectangle<int> ((int) o, (int) o, juce::roundToInt (iW), juce::roundToInt (iH)));

    juce::Path sheen;
    sheen.startNewSubPath (o - 0.05f * iW, o - 0.1f * iH);
    sheen.lineTo (o + 0.45f * iW, o - 0.1f * iH);
    sheen.lineTo (o + 0.25f * iW, o + 1.08f * iH);
    sheen.lineTo (o - 0.25f * iW, o + 1.08f * iH);
    sheen.closeSubPath();

    juce::ColourGradient light (juce::Colours::white.withAlpha ((juce::uint8) 19), o, o,
                                juce::Colours::white.withAlpha ((juce::uint8) 0), o + 0.5f * iW, o + 0.5f * iH, false);
    // The light falls quickly at first: alpha 19 at the corner, 5 at 42 percent of the way and 0
    // at the middle of the well.
    light.addColour (0.42, juce::Colours::white.withAlpha ((juce::uint8) 5));
    g.setGradientFill (light);
    g.fillPath (sheen);
}

void paintCanvasWellEdge (juce::Graphics& g, const CanvasScene& scene)
{
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 11));
    g.drawRoundedRectangle (wellOrigin, wellOrigin, scene.innerWidth(), scene.innerHeight(), wellCorner, 0.8f);
}
} // namespace orvane
