/*
 * Places the listener's head on the canvas and paints it, with or without a tracked direction. The
 * box from listenerHeadBox is the common measure: the shadow, the picture or drawn head, the
 * arrows and the headphones take their places from it. Without a head yaw only the head and a
 * fixed front arrow are painted. With one, the pieces from ListenerFacing are painted around the
 * head, which itself stays still, and their order gives the depth.
 */
#include "ListenerHead.h"

#include "EmbeddedImages.h"
#include "ListenerFacing.h"
#include "Palette.h"

namespace orvane
{
namespace
{
// Fractions of the box, which may reach outside it: the shoulders start at -0.45 and are 1.9 wide,
// so they stay centred on 0.5.
juce::Rectangle<float> relative (juce::Rectangle<float> box, float x, float y, float w, float h)
{
    return { box.getX() + x * box.getWidth(), box.getY() + y * box.getHeight(), w * box.getWidth(), h * box.getHeight() };
}

// A violet head and shoulders seen from behind, lit from the upper left.
void drawHead (juce::Graphics& g, juce::Rectangle<float> box)
{
    const juce::Colour skin (0xff3b2e66);
    const juce::Colour shade (0xff120d20);
    const juce::Colour rim = palette::accentBright.withAlpha ((juce::uint8) 110);

    const auto shoulders = relative (box, -0.45f, 0.74f, 1.9f, 0.62f);
    juce::Path body;
    // Only the top corners are rounded. The fill fades to nothing at the bottom, so the square
    // lower edge does not show.
    body.addRoundedRectangle (shoulders.getX(), shoulders.getY(), shoulders.getWidth(), shoulders.getHeight(),
                              0.42f * shoulders.getWidth(), 0.9f * shoulders.getHeight(), true, true, false, false);
    g.setGradientFill ({ skin.darker (0.25f), shoulders.getCentreX(), shoulders.getY(),
                         shade.withAlpha ((juce::uint8) 0), shoulders.getCentreX(), shoulders.getBottom(), false });
    g.fillPath (body);

    // Painted from back to front: the skull comes last and hides the neck's top and the ears'
    // inner edges.
    const auto neck = relative (box, 0.32f, 0.62f, 0.36f, 0.30f);
    g.setGradientFill ({ shade, neck.getCentreX(), neck.getY(), skin.darker (0.6f), neck.getCentreX(), neck.getBottom(), false });
    g.fillRoundedRectangle (neck, 0.1f * box.getWidth());

    for (const float x : { 0.03f, 0.81f })
    {
        const auto ear = relative (box, x, 0.36f, 0.16f, 0.27f);
        g.setColour (skin.darker (0.2f));
        g.fillEllipse (ear);
        g.setColour (rim);
        g.drawEllipse (ear.reduced (0.5f), 0.8f);
    }

    const auto skull = relative (box, 0.12f, 0.02f, 0.76f, 0.80f);
    // A radial gradient whose centre is up and to the left in the skull, which places the light;
    // the plain skin colour is set halfway out.
    juce::ColourGradient lit (skin.brighter (0.7f), skull.getX() + 0.34f * skull.getWidth(), skull.getY() + 0.24f * skull.getHeight(),
                              shade, skull.getRight(), skull.getBottom() + 0.1f * skull.getHeight(), true);
    lit.addColour (0.5, skin);
    g.setGradientFill (lit);
    g.fillEllipse (skull);
    g.setColour (rim);
    g.drawEllipse (skull.reduced (0.6f), 1.1f);

    juce::Path gleam;
    // Angles run clockwise from the top, so -1.0 to -0.2 radians is the upper left, on the lit
    // side.
    gleam.addCentredArc (skull.getCentreX(), skull.getCentreY(), 0.38f * skull.getWidth(), 0.40f * skull.getHeight(), 0.0f,
                         -1.0f, -0.2f, true);
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 56));
    g.strokePath (gleam, juce::PathStrokeType (1.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

// The head with its shadow on the floor.
void paintHead (juce::Graphics& g, const CanvasScene& scene, juce::Rectangle<float> box)
{
    const float b = box.getWidth(), hh = box.getHeight();
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 107));
    // The shadow starts 21 pixels below the box's top and ends 5 above its bottom. The limits keep
    // a very small box from giving a negative size.
    g.fillEllipse (box.getX() + 7.0f, box.getY() + 21.0f, std::max (b - 14.0f, 0.0f), std::max (hh - 26.0f, 0.0f));

    if (scene.listenerImage.isValid())
        g.drawImage (scene.listenerImage, box, juce::RectanglePlacement::centred);
    else
        drawHead (g, box);
}

// A small arrow above the head, pointing to the front.
void paintFrontArrow (juce::Graphics& g, juce::Rectangle<float> box)
{
    const float hx = box.getCentreX(), top = box.getY();
    juce::Path arrow;
    // Must match paintHeadingArrow at yaw 0, or the arrow jumps when tracking starts or stops.
    arrow.addTriangle (hx - 3.5f, top - 4.0f, hx + 3.5f, top - 4.0f, hx, top - 10.0f);
    g.setColour (palette::accentBright.withAlpha ((juce::uint8) 199));
    g.fillPath (arrow);
}
} // namespace

juce::Image listenerHeadImage()
{
    return embeddedImages::listenerHead();
}

juce::Rectangle<float> listenerHeadBox (const CanvasScene& scene)
{
    const auto centre = scene.view.toScreen ({});
    // A canvas 1000 wide gives a head 70 wide. Below about 743 it stays at 52, above about 1114 at
    // 78.
    const float b = juce::jlimit (52.0f, 78.0f, 0.07f * scene.width);
    const float hh = 1.04f * b;
    // The floor's middle falls 60% of the way down the box, not at its centre.
    return { centre.x - 0.5f * b, centre.y - 0.6f * hh, b, hh };
}

void paintListener (juce::Graphics& g, const CanvasScene& scene)
{
    const auto box = listenerHeadBox (scene);

    if (! scene.headYaw.has_value())
    {
        paintHead (g, scene, box);
        paintFrontArrow (g, box);
        return;
    }

    // The scene holds the yaw in degrees, while the painting functions take radians.
    const auto yaw = juce::degreesToRadians (*scene.headYaw);
    paintFacingCone (g, scene, yaw);
    paintHeadphones (g, box, yaw, HeadphonesPart::behindHead);
    paintHead (g, scene, box);
    paintHeadphones (g, box, yaw, HeadphonesPart::beforeHead);
    // Last, because for a listener turned round the arrow lies over the neck and the head would
    // hide it.
    paintHeadingArrow (g, box, yaw);
}
} // namespace orvane
