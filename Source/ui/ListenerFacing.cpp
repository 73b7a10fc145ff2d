/*
 * Draws the direction a tracked head faces in three independent pieces: a cone on the floor,
 * headphones around the head and an arrow circling it. The cone is computed in floor units and
 * projected through the scene's view, while the headphones and the arrow are computed in pixels
 * from the head's box. The headphones take two calls, with the head painted between them, and the
 * same yaw must be given to both so that their halves meet. Nothing is kept from one call to the
 * next.
 */
#include "ListenerFacing.h"

#include "Palette.h"

#include <cmath>

namespace orvane
{
namespace
{
constexpr float ringRadius = 0.15f, coneLength = 0.56f; // floor units
constexpr float coneHalfAngle = 0.42f;                  // radians, about 24 degrees

// A point of the floor at a distance from the listener, in the direction a head turned by
// a yaw faces: front is y = -1 and a positive yaw turns to the left (x = -1).
juce::Point<float> floorPointAt (const CanvasScene& scene, float yaw, float distance)
{
    // A quarter turn to the left (yaw pi / 2) at distance 0.56 gives x = -0.56 and y = 0. The
    // height is 0, so the point lies on the floor before it is projected.
    return scene.view.toScreen ({ -distance * std::sin (yaw), -distance * std::cos (yaw), 0.0f, 0.0 });
}

// The headphones seen from behind the listener: the ear axis turns with the head, so a
// point along it moves across by its cosine and away from the viewer by its sine.
struct Headphones
{
    // The sizes are fractions of the head's box. At yaw 0 the cups are centred at 12% and 88% of
    // its width, and the band's top is 5% of the height below the box's top.
    Headphones (juce::Rectangle<float> box, float yaw)
        : centreX (box.getCentreX()), cupY (box.getY() + 0.5f * box.getHeight()),
          across (0.38f * box.getWidth()), up (0.45f * box.getHeight()),
          cupRadius (0.15f * box.getHeight()), cupThickness (0.1f * box.getWidth()),
          cosine (std::cos (yaw)), sine (std::sin (yaw))
    {
    }

    // The band from the right ear (angle 0) over the top (pi / 2) to the left ear (pi).
    juce::Point<float> bandAt (float angle) const
    {
        // Only the horizontal part shrinks with the turn: at a quarter turn the cosine is 0 and
        // the band is seen as a vertical line.
        return { centreX + std::cos (angle) * across * cosine, cupY - std::sin (angle) * up };
    }

    // Turned left, the sine is positive and the right ear moves away from the viewer, so the right
    // half counts as behind. At yaw 0 the product is 0 and nothing is behind: everything is left
    // to the pass after the head.
    bool bandIsBehind (float angle) const { return std::cos (angle) * sine > 0.0f; }
    // side: +1 the right ear's cup, -1 the left one's.
    bool cupIsBehind (float side) const { return side * sine > 0.0f; }

    juce::Rectangle<float> cup (float side) const
    {
        // Facing front, a cup is seen edge-on, 0.1 of the box's width across; at a quarter turn it
        // is a full circle of cupRadius. The absolute values keep the width positive for turns
        // either way.
        const float halfWidth = cupRadius * std::abs (sine) + 0.5f * cupThickness * std::abs (cosine);
        return { centreX + side * across * cosine - halfWidth, cupY - cupRadius, 2.0f * halfWidth, 2.0f * cupRadius };
    }

    float centreX, cupY, across, up, cupRadius, cupThickness, cosine, sine;
};

void strokeBand (juce::Graphics& g, const Headphones& phones, bool behind)
{
    constexpr int steps = 40;
    juce::Path band;
    bool drawing = false;

    for (int i = 0; i <= steps; ++i)
    {
        const float angle = juce::MathConstants<float>::pi * (float) i / (float) steps;

        // A sample of the other half ends the current run, so the next matching one starts a new
        // sub-path instead of being joined by a line across the gap.
        if (phones.bandIsBehind (angle) != behind)
        {
            drawing = false;
            continue;
        }

        drawing ? band.lineTo (phones.bandAt (angle)) : band.startNewSubPath (phones.bandAt (angle));
        drawing = true;
    }

    const juce::PathStrokeType rounded (3.2f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    g.setColour (juce::Colour (0xff221d38).withAlpha (behind ? 0.5f : 1.0f));
    g.strokePath (band, rounded);
    // The cast picks the 0 to 255 overload of withAlpha; the float overload used above takes 0 to
    // 1.
    g.setColour (palette::accentBright.withAlpha ((juce::uint8) (behind ? 48 : 170)));
    g.strokePath (band, juce::PathStrokeType (1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

// The head is drawn see-through: what lies behind it is drawn faint.
void fillCup (juce::Graphics& g, juce::Rectangle<float> cup, bool behind)
{
    const float opacity = behind ? 0.45f : 1.0f;
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xff2c2548).withAlpha (opacity),
                                                       juce::Colour (0xff0d0b16).withAlpha (opacity), cup));
    g.fillEllipse (cup);
    g.setColour (palette::accentBright.withAlpha ((juce::uint8) (behind ? 52 : 170)));
    g.drawEllipse (cup.reduced (0.5f), 1.0f);
}
} // namespace

void paintFacingCone (juce::Graphics& g, const CanvasScene& scene, float yaw)
{
    constexpr int ringSteps = 48, arcSteps = 16;
    juce::Path ring;

    // The last step falls on the first point again at a full turn, which closes the ring.
    for (int i = 0; i <= ringSteps; ++i)
    {
        const auto p = floorPointAt (scene, juce::MathConstants<float>::twoPi * (float) i / (float) ringSteps, ringRadius);
        i == 0 ? ring.startNewSubPath (p) : ring.lineTo (p);
    }

    g.setColour (palette::accentBright.withAlpha ((juce::uint8) 56));
    g.strokePath (ring, juce::PathStrokeType (1.0f));

    // Runs from yaw - 0.42 at step 0, through yaw itself at step 8, to yaw + 0.42 at step 16.
    const auto edgeAngle = [yaw] (int i) { return yaw - coneHalfAngle + 2.0f * coneHalfAngle * (float) i / (float) arcSteps; };
    juce::Path cone;
    cone.startNewSubPath (floorPointAt (scene, edgeAngle (0), coneLength));

    for (int i = 1; i <= arcSteps; ++i)
        cone.lineTo (floorPointAt (scene, edgeAngle (i), coneLength));

    // The inner arc is walked backwards so that the outline goes round the shape without crossing
    // itself. It lies on the ring's radius, so the cone starts at the ring.
    for (int i = arcSteps; i >= 0; --i)
        cone.lineTo (floorPointAt (scene, edgeAngle (i), ringRadius));

    cone.closeSubPath();

    const auto near = floorPointAt (scene, yaw, ringRadius), far = floorPointAt (scene, yaw, coneLength);
    g.setGradientFill ({ palette::accent.withAlpha ((juce::uint8) 104), near, palette::accent.withAlpha ((juce::uint8) 0), far, false });
    g.fillPath (cone);
    // The same fade is set again in a brighter colour, as drawLine paints the axis with the
    // current fill.
    g.setGradientFill ({ palette::accentBright.withAlpha ((juce::uint8) 200), near,
                         palette::accentBright.withAlpha ((juce::uint8) 0), far, false });
    g.drawLine ({ near, far }, 1.4f);
}

void paintHeadphones (juce::Graphics& g, juce::Rectangle<float> headBox, float yaw, HeadphonesPart part)
{
    const Headphones phones (headBox, yaw);
    const bool behind = part == HeadphonesPart::behindHead;

    // The band goes first, so that the cups cover its ends.
    strokeBand (g, phones, behind);

    for (const float side : { -1.0f, 1.0f })
        if (phones.cupIsBehind (side) == behind)
            fillCup (g, phones.cup (side), behind);
}

void paintHeadingArrow (juce::Graphics& g, juce::Rectangle<float> headBox, float yaw)
{
    const float top = headBox.getY();
    const juce::Point<float> centre (headBox.getCentreX(), top + 0.3f * headBox.getHeight());
    // Facing front, the arrow's middle is 7 pixels above the box: its base is at 4 and its point
    // at 10, where paintFrontArrow in ListenerHead.cpp puts them.
    const float across = 0.62f * headBox.getWidth(), upDown = centre.y - (top - 7.0f);

    const juce::Point<float> radial (-std::sin (yaw) * across, -std::cos (yaw) * upDown);
    const auto tip = centre + radial;
    // At least 1, so that a box without width cannot cause a division by zero at a quarter turn.
    const auto length = std::max (radial.getDistanceFromOrigin(), 1.0f);
    // The arrow points straight away from the centre; side is the same direction turned by 90
    // degrees and carries the triangle's base.
    const juce::Point<float> along (radial.x / length, radial.y / length), side (-along.y, along.x);

    juce::Path arrow;
    arrow.addTriangle (tip - along * 3.0f + side * 3.5f, tip - along * 3.0f - side * 3.5f, tip + along * 3.0f);
    g.setColour (palette::accentBright.withAlpha ((juce::uint8) 199));
    g.fillPath (arrow);
}
} // namespace orvane
