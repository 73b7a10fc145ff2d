/*
 * Lays the logo out from the centre: the diamond's size follows the height, and the two words take
 * whatever width is left on either side of it.
 */
#include "OrvaneLogo.h"

#include "Palette.h"

namespace orvane
{
namespace
{
// A word in its band of the text area; a band of no width (a very narrow logo) shows nothing.
void drawWord (juce::Graphics& g, const juce::String& word, float x, float width, float height, juce::Justification justification)
{
    // The text stays on one line and may be squeezed to 92 % of its width before it is shortened
    // with an ellipsis.
    const auto band = juce::Rectangle<int> (juce::roundToInt (x), 4, juce::jmax (0, juce::roundToInt (width)), juce::roundToInt (height));
    g.drawFittedText (word, band, justification, 1, 0.92f);
}

void drawDiamond (juce::Graphics& g, float cx, float cy, float m)
{
    juce::Path diamond;
    diamond.startNewSubPath (cx, cy - m / 2.0f);
    diamond.lineTo (cx + m / 2.0f, cy);
    diamond.lineTo (cx, cy + m / 2.0f);
    diamond.lineTo (cx - m / 2.0f, cy);
    diamond.closeSubPath();

    g.setColour (palette::accent);
    g.fillPath (diamond);
    g.setColour (palette::accentBright.withAlpha ((juce::uint8) 158));
    g.strokePath (diamond, juce::PathStrokeType (0.8f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}
} // namespace

void OrvaneLogo::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth();
    const auto h = juce::jmax ((float) getHeight() - 8.0f, 0.0f);
    const auto cx = 2.0f + juce::jmax (width - 4.0f, 0.0f) / 2.0f;
    const auto cy = 4.0f + h / 2.0f;
    // A component 48 high gives h = 40 and a diamond 12 across; the limits hold it between 9 and
    // 13.
    const auto m = juce::jlimit (9.0f, 13.0f, 0.3f * h);

    g.setColour (palette::chalk);
    g.setFont (juce::Font (0.46f * h, juce::Font::bold).withExtraKerningFactor (0.055f));

    // The band starts at 2, so taking off 11 ends it 9 pixels left of the diamond's tip, the same
    // gap as x2 leaves on the right.
    drawWord (g, "ORV", 2.0f, cx - m / 2.0f - 11.0f, h, juce::Justification::centredRight);
    const auto x2 = cx + m / 2.0f + 9.0f;
    drawWord (g, "ANE", x2, width - 2.0f - x2, h, juce::Justification::centredLeft);

    drawDiamond (g, cx, cy, m);
}
} // namespace orvane
