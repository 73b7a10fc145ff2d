/*
 * Paints the rack: wood cheeks at both sides, four screws on them, and between them a faceplate
 * that is darkened and divided into strips. paintRackPanel() derives one scale from the bounds and
 * multiplies the design's lengths by it, then paints from back to front, so the order of its calls
 * decides what covers what. Each image may be invalid, in which case a gradient or a drawn shape
 * takes its place. Wood and screw images are cropped to the proportions of their target before
 * they are scaled.
 */
#include "RackPanel.h"

#include "DesignScale.h"
#include "EmbeddedImages.h"
#include "Palette.h"

#include <cmath>

namespace orvane
{
namespace
{
// The sub-image of the given size centred in the image, widened to whole pixels.
juce::Image centralCrop (const juce::Image& image, float cropWidth, float cropHeight)
{
    // For an image 101 pixels wide and a crop of 40, left is 61 and the crop runs from 30.5 to
    // 70.5; floor and ceil widen it to 30 to 71, so 41 pixels are taken.
    const auto left = (float) image.getWidth() - cropWidth;
    const auto top = (float) image.getHeight() - cropHeight;
    const auto x0 = (int) std::floor (left / 2.0f);
    const auto y0 = (int) std::floor (top / 2.0f);
    const auto x1 = (int) std::ceil (left / 2.0f + cropWidth);
    const auto y1 = (int) std::ceil (top / 2.0f + cropHeight);
    return image.getClippedImage ({ x0, y0, x1 - x0, y1 - y0 });
}

void drawStretched (juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> area)
{
    if (image.isValid())
        g.drawImage (image, area, juce::RectanglePlacement::stretchToFit);
}

void drawCheeks (juce::Graphics& g, juce::Rectangle<float> bounds, float woodW, const RackImages& images)
{
    const auto left = bounds.withWidth (woodW);
    // withLeft() moves the left edge and keeps the right one, so this cheek is woodW wide as well.
    const auto right = bounds.withLeft (bounds.getRight() - woodW);
    drawWoodImage (g, left, images.woodLeft);
    drawWoodImage (g, right, images.woodRight);

    // A faint sheen, lightest at the outer edges.
    const auto sheen = juce::Colours::white.withAlpha ((juce::uint8) 14);
    // Both ends use the same white and differ only in alpha, so the sheen fades out towards the
    // plate without a change of hue.
    g.setGradientFill ({ sheen, left.getTopLeft(), sheen.withAlpha (0.0f), left.getTopRight(), false });
    g.fillRect (left);
    g.setGradientFill ({ sheen.withAlpha (0.0f), right.getTopLeft(), sheen, right.getTopRight(), false });
    g.fillRect (right);

    if (bounds.getHeight() > 0.0f)
    {
        g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 140));
        g.drawVerticalLine (juce::roundToInt (left.getRight() - 1.0f), bounds.getY(), bounds.getBottom());
        g.drawVerticalLine (juce::roundToInt (right.getX()), bounds.getY(), bounds.getBottom());
    }
}

void drawScrews (juce::Graphics& g, juce::Rectangle<float> bounds, float woodW, float s, const juce::Image& screw)
{
    // Centred across the cheek: at s = 1 the wood is 46 wide and the screw 30, which leaves 8 on
    // either side.
    const auto leftX = bounds.getX() + woodW / 2.0f;
    const auto rightX = bounds.getRight() - woodW / 2.0f;
    const auto topY = bounds.getY() + 72.0f * s;
    const auto bottomY = bounds.getBottom() - 72.0f * s;

    const juce::Point<float> centres[] { { leftX, topY }, { rightX, topY }, { leftX, bottomY }, { rightX, bottomY } };

    for (auto centre : centres)
        drawRackFastener (g, centre, 30.0f * s, screw);
}

void drawFaceplate (juce::Graphics& g, juce::Rectangle<float> plate, const juce::Image& faceplate)
{
    if (faceplate.isValid())
    {
        // fillDestination scales the image until it covers the plate, so parts of it may reach
        // beyond; the clip cuts them off, and the saved state lifts the clip again on return.
        const juce::Graphics::ScopedSaveState clipped (g);
        juce::Path clip;
        clip.addRectangle (plate);
        g.reduceClipRegion (clip);
        g.drawImage (faceplate, plate, juce::RectanglePlacement::centred | juce::RectanglePlacement::fillDestination);
        return;
    }

    g.setGradientFill ({ palette::panel, plate.getTopLeft(), palette::slate, plate.getBottomRight(), false });
    g.fillRect (plate);
}

void shadePlate (juce::Graphics& g, juce::Rectangle<float> plate, float s)
{
    // The two fills nearly hide the faceplate. The gradient is opaque at the top left and has
    // alpha 230 at the bottom right, where about 2% of the image remains: 54/255 times 25/255.
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 201));
    g.fillRoundedRectangle (plate, 5.0f * s);
    g.setGradientFill ({ juce::Colour (0xff111114), plate.getTopLeft(), juce::Colour (0xe6030305), plate.getBottomRight(), false });
    g.fillRoundedRectangle (plate, 5.0f * s);
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 209));
    g.drawRoundedRectangle (plate, 4.0f * s, 1.2f * s);

    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 14));
    g.drawLine (plate.getX() + 5.0f * s, plate.getY() + s, plate.getRight() - 5.0f * s, plate.getY() + s, 0.8f * s);
}

void drawStrips (juce::Graphics& g, juce::Rectangle<float> plate, float s)
{
    // Each removeFrom call shortens inner, so the bottom strip is cut from what the header left.
    // At s = 1 a plate 600 high gives 580 inside the margins, of which 64 go to the header and 157
    // to the bottom, with 359 between them.
    auto inner = plate.reduced (10.0f * s);
    const auto header = inner.removeFromTop (64.0f * s);
    const auto bottom = inner.removeFromBottom (157.0f * s);

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xff101012), juce::Colour (0xff030305), header));
    g.fillRoundedRectangle (header, 4.0f * s);
    g.setColour (palette::steel.withAlpha ((juce::uint8) 107));
    g.drawRoundedRectangle (header, 4.0f * s, 0.8f * s);

    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 209));
    g.fillRoundedRectangle (bottom, 4.0f * s);
    g.setColour (palette::steel.withAlpha ((juce::uint8) 76));
    g.drawRoundedRectangle (bottom, 4.0f * s, 0.8f * s);

    // An accent bar whose lower edge lies on that of the header, drawn last so that it covers the
    // outline.
    g.setColour (palette::accent.withAlpha ((juce::uint8) 189));
    g.fillRect (juce::Rectangle<float> { header.getX() + 12.0f * s, header.getBottom() - 2.0f * s, 150.0f * s, 2.0f * s });
}
} // namespace

RackImages RackImages::embedded()
{
    // The order must match the fields of RackImages: exchanging two images would still compile.
    return { embeddedImages::faceplate(), embeddedImages::woodLeft(), embeddedImages::woodRight(), embeddedImages::screw() };
}

void paintRackPanel (juce::Graphics& g, juce::Rectangle<float> bounds)
{
    paintRackPanel (g, bounds, RackImages::embedded());
}

void paintRackPanel (juce::Graphics& g, juce::Rectangle<float> bounds, const RackImages& images)
{
    const auto s = designScale (bounds.getWidth(), bounds.getHeight());
    const auto woodW = 46.0f * s;

    // The black shows in the narrow gap left between the plate and the wood.
    g.setColour (juce::Colours::black);
    g.fillRect (bounds);

    drawCheeks (g, bounds, woodW, images);
    drawScrews (g, bounds, woodW, s, images.screw);

    // Both insets apply to each side: at s = 1 a width of 1000 loses 92 to the wood and 6 to the
    // gap, leaving 902.
    const auto plate = bounds.reduced (woodW, 0.0f).reduced (3.0f * s);
    drawFaceplate (g, plate, images.faceplate);
    shadePlate (g, plate, s);
    drawStrips (g, plate, s);
}

void drawWoodImage (juce::Graphics& g, juce::Rectangle<float> area, bool right)
{
    drawWoodImage (g, area, right ? embeddedImages::woodRight() : embeddedImages::woodLeft());
}

void drawWoodImage (juce::Graphics& g, juce::Rectangle<float> area, const juce::Image& wood)
{
    if (! wood.isValid())
    {
        g.setGradientFill ({ juce::Colour (0xff2b1c16), area.getTopLeft(), juce::Colour (0xff100c0b), area.getBottomRight(), false });
        g.fillRect (area);
        return;
    }

    const auto imageW = (float) wood.getWidth();
    const auto imageH = (float) wood.getHeight();
    // The floor of 1 keeps the division defined for an area without height. As an example, a 100 x
    // 400 image has aspect 0.25 and a 46 x 600 area about 0.077, so the width is cut to about 30.7
    // and the full height is kept.
    const auto imageAspect = imageW / std::max (imageH, 1.0f);
    const auto areaAspect = area.getWidth() / std::max (area.getHeight(), 1.0f);

    // Cut away whatever the area cannot show, never stretch the grain.
    if (imageAspect <= areaAspect)
        drawStretched (g, centralCrop (wood, imageW, imageW / areaAspect), area);
    else
        drawStretched (g, centralCrop (wood, areaAspect * imageH, imageH), area);
}

void drawRackFastener (juce::Graphics& g, juce::Point<float> centre, float size)
{
    drawRackFastener (g, centre, size, embeddedImages::screw());
}

void drawRackFastener (juce::Graphics& g, juce::Point<float> centre, float size, const juce::Image& screw)
{
    const auto r = juce::Rectangle<float> (size, size).withCentre (centre);

    if (screw.isValid())
    {
        // The target is a square, so the largest centred square is taken and the screw keeps its
        // proportions even if its image is oblong.
        const auto side = (float) std::min (screw.getWidth(), screw.getHeight());
        drawStretched (g, centralCrop (screw, side, side), r);
        return;
    }

    // Without an image, the screw is a shaded disc with a cross through its centre.
    g.setGradientFill ({ juce::Colour (0xffcdcdd0), r.getTopLeft(), juce::Colour (0xff303034), r.getBottomRight(), false });
    g.fillEllipse (r);
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 178));
    g.drawEllipse (r, 1.0f);
    g.drawLine (centre.x - 6.0f, centre.y, centre.x + 6.0f, centre.y, 2.0f);
    g.drawLine (centre.x, centre.y - 6.0f, centre.x, centre.y + 6.0f, 2.0f);
}
} // namespace orvane
