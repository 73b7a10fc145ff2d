/*
 * Sets the default colours once, then draws standard controls from their current size and state at
 * each paint. Buttons and toggles share one sequence: body with shadow, top highlight, outline,
 * text. A component id selects the binaural variants, and since a button's background and text are
 * painted by separate calls, both test the id. Text heights follow the control's height within
 * fixed limits, and slider parts scale with the slider's thickness, so the style keeps its
 * proportions as the window grows.
 */
#include "OrvaneLookAndFeel.h"

#include "Palette.h"

namespace orvane
{
namespace
{
constexpr float bevelCorner = 3.5f;

juce::Colour alpha (juce::Colour colour, int alphaValue)
{
    // The cast selects JUCE's overload that takes 0 to 255; the float overload expects 0 to 1.
    // Callers must therefore pass values from 0 to 255.
    return colour.withAlpha ((juce::uint8) alphaValue);
}

// Each channel scaled and truncated, alpha kept: a deeper shade of the same hue.
juce::Colour scaledChannels (juce::Colour colour, float factor)
{
    // A channel of 201 at factor 0.8 becomes 160.8 and is stored as 160. The factor must not
    // exceed 1, or a bright channel would no longer fit in 8 bits.
    return juce::Colour ((juce::uint8) ((float) colour.getRed() * factor),
                         (juce::uint8) ((float) colour.getGreen() * factor),
                         (juce::uint8) ((float) colour.getBlue() * factor),
                         colour.getAlpha());
}

juce::Font boldFont (float height, float kerning)
{
    return juce::Font (height, juce::Font::bold).withExtraKerningFactor (kerning);
}

bool hasId (const juce::Component& component, const char* id)
{
    // The id is compared as text, not by address, so an equal string from anywhere matches.
    return component.getComponentID() == id;
}

// The body of a bevelled control: a drop shadow, a vertical gradient and the top highlight.
void drawBevelledBody (juce::Graphics& g, juce::Rectangle<float> body, juce::Colour base, int shadowAlpha,
                float brighten, float darken)
{
    // The shadow goes first and lies 2 pixels lower, so the body painted over it leaves just its
    // lower rim showing. A body from bodyOf ends 1 pixel above the component's edge, which is all
    // the room the rim has.
    g.setColour (alpha (juce::Colours::black, shadowAlpha));
    g.fillRoundedRectangle (body.translated (0.0f, 2.0f), bevelCorner);

    g.setGradientFill (juce::ColourGradient::vertical (base.brighter (brighten), base.darker (darken), body));
    g.fillRoundedRectangle (body, bevelCorner);
}

void drawTopHighlight (juce::Graphics& g, juce::Rectangle<float> body, int alphaValue)
{
    g.setColour (alpha (juce::Colours::white, alphaValue));
    // The body is 2 pixels narrower than the component, so its width less 3 is the component's
    // width less 5: the line is inset by 5 at both ends.
    g.drawLine (5.0f, 2.0f, body.getWidth() - 3.0f, 2.0f, 0.8f);
}

void drawOutline (juce::Graphics& g, juce::Rectangle<float> body, juce::Colour colour, float thickness)
{
    g.setColour (colour);
    g.drawRoundedRectangle (body, bevelCorner, thickness);
}

void drawFitted (juce::Graphics& g, const juce::String& text, int x, int y, int width, int height,
                 juce::Justification justification, float minimumHorizontalScale)
{
    // Callers subtract fixed margins without checking, so a tiny control can arrive here with a
    // negative size; the clamp turns that into an empty box.
    g.drawFittedText (text, x, y, juce::jmax (width, 0), juce::jmax (height, 0), justification, 1, minimumHorizontalScale);
}

juce::Rectangle<float> bodyOf (const juce::Component& component)
{
    // A one pixel margin on each side leaves room for the outline and part of the shadow: a
    // control of 100 by 42 has a body of 98 by 40.
    return { 1.0f, 1.0f, (float) juce::jmax (component.getWidth() - 2, 0), (float) juce::jmax (component.getHeight() - 2, 0) };
}

void drawBinauralToggleText (juce::Graphics& g, juce::ToggleButton& button, int w, int h, bool on)
{
    const auto height = (float) button.getHeight();
    const auto d = juce::jmax (h - 8, 0);
    // With h = 40, d is 32, the first line gets 17 pixels and the second the remaining 15. The
    // jmin matters at d = 0, where the first line would otherwise still take 1.
    const auto firstLine = juce::jmin (d, d / 2 + 1);
    const auto textWidth = juce::jmax (w - 20, 0);

    g.setColour (palette::goldBright);
    g.setFont (boldFont (juce::jlimit (10.8f, 15.5f, 0.29f * height), 0.025f));
    drawFitted (g, "BINAURAL HQ", 11, 5, textWidth, firstLine, juce::Justification::centredLeft, 0.96f);

    // The fallback is shown while the button has no profile property. It holds characters beyond
    // ASCII, hence the explicit UTF-8 conversion.
    const auto label = button.getProperties().getWithDefault (OrvaneLookAndFeel::profileLabelProperty,
                                                              juce::String::fromUTF8 ("PRÉSÉL. · SADIE II - KU100 · LIB"));
    g.setColour (on ? alpha (palette::chalk, 199) : alpha (palette::dimChalk, 158));
    g.setFont (juce::Font (juce::jlimit (8.6f, 12.5f, 0.22f * height)));
    drawFitted (g, label.toString(), 11, 5 + firstLine, textWidth, d - firstLine, juce::Justification::centredLeft, 0.92f);
}

void drawToggleText (juce::Graphics& g, juce::ToggleButton& button, int w, int h, bool on)
{
    g.setColour (on ? palette::chalk : palette::dimChalk);
    g.setFont (boldFont (juce::jlimit (12.0f, 17.0f, 0.33f * (float) button.getHeight()), 0.025f));
    drawFitted (g, button.getButtonText(), 9, 4, w - 16, h - 6, juce::Justification::centred, 0.9f);
}

// The groove is centred across the slider and inset by 5 * s at both ends. At s = 1 a horizontal
// slider 200 wide gets a track of 190. A length of at least 1 keeps the limits for the thumb in
// the right order.
juce::Rectangle<float> sliderTrack (bool horizontal, float x, float y, float width, float height, float s)
{
    if (horizontal)
        return { x + 5.0f * s, y + height / 2.0f - 3.0f * s, juce::jmax (width - 10.0f * s, 1.0f), 6.0f * s };

    return { x + width / 2.0f - 3.0f * s, y + 5.0f * s, 6.0f * s, juce::jmax (height - 10.0f * s, 1.0f) };
}
} // namespace

OrvaneLookAndFeel::OrvaneLookAndFeel()
{
    // These are defaults: a colour set on a control itself takes precedence over them when the
    // control looks it up.
    setColour (juce::ComboBox::textColourId, palette::chalk);
    setColour (juce::ComboBox::backgroundColourId, palette::slateLight);
    setColour (juce::ComboBox::outlineColourId, palette::panelEdge);
    setColour (juce::Label::textColourId, palette::chalk);
    setColour (juce::Slider::textBoxTextColourId, palette::chalk);
    setColour (juce::Slider::textBoxBackgroundColourId, palette::slateLight);
    setColour (juce::Slider::textBoxOutlineColourId, palette::panelEdge);
    setColour (juce::PopupMenu::backgroundColourId, palette::slateLight);
    setColour (juce::PopupMenu::textColourId, palette::chalk);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, scaledChannels (palette::accent, 0.8f));
    setColour (juce::TextButton::buttonColourId, palette::panel);
    setColour (juce::TextButton::textColourOffId, palette::chalk);
    setColour (juce::TextButton::textColourOnId, palette::chalk);
}

void OrvaneLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                              bool isHighlighted, bool isDown)
{
    const auto isMenu = hasId (button, binauralMenuId);
    // The menu half ignores its own button colour, while other buttons can be tinted one by one
    // through theirs.
    auto base = isMenu ? palette::slate : button.findColour (juce::TextButton::buttonColourId);

    // Pressed is tested before hovered because a button under the mouse is usually both.
    if (isDown)
        base = base.darker (0.28f);
    else if (isHighlighted)
        base = base.brighter (0.04f);

    const auto body = bodyOf (button);
    drawBevelledBody (g, body, base, 107, 0.1f, 0.3f);
    drawTopHighlight (g, body, 26);

    // Both menu outlines are 1.2 wide, like the binaural toggle's, so the two halves match and the
    // colour alone marks the active state.
    if (! isMenu)
        drawOutline (g, body, alpha (palette::panelEdge, 184), 0.9f);
    else if ((bool) button.getProperties().getWithDefault (binauralActiveProperty, false))
        drawOutline (g, body, palette::gold, 1.2f);
    else
        drawOutline (g, body, alpha (palette::panelEdge, 184), 1.2f);
}

void OrvaneLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool isDown)
{
    const auto width = button.getWidth();
    const auto height = button.getHeight();

    if (hasId (button, binauralMenuId))
    {
        g.setColour (palette::goldBright);
        // A button 40 high gets 16 pixel text here, against 13.2 for an ordinary button. The
        // minimum scale of 1 below means this caption is never squeezed.
        g.setFont (juce::Font (juce::jlimit (13.0f, 19.0f, 0.4f * (float) height), juce::Font::bold));
        drawFitted (g, button.getButtonText(), 4, 3, width - 8, height - 6, juce::Justification::centred, 1.0f);
        return;
    }

    // The "on" text colour stands for being pressed here, not for a toggle state.
    g.setColour (button.findColour (isDown ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId));
    g.setFont (boldFont (juce::jlimit (12.2f, 17.0f, 0.33f * (float) height), 0.035f));
    drawFitted (g, button.getButtonText(), 7, 3, width - 14, height - 6, juce::Justification::centred, 0.9f);
}

void OrvaneLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool isHighlighted, bool isDown)
{
    const auto on = button.getToggleState();
    auto base = isDown ? palette::slate.darker (0.18f) : palette::panel;

    if (! isDown && isHighlighted)
        base = base.brighter (0.04f);

    const auto body = bodyOf (button);
    drawBevelledBody (g, body, base, 128, 0.08f, 0.28f);

    // The text helpers take whole pixels of the body, which is 2 smaller than the button each way;
    // their fonts are sized from the full button height.
    const auto w = juce::roundToInt (body.getWidth());
    const auto h = juce::roundToInt (body.getHeight());

    // The binaural half shows its state by a gold outline in place of the bar along the bottom, so
    // it finishes here.
    if (hasId (button, binauralToggleId))
    {
        drawTopHighlight (g, body, on ? 33 : 18);
        drawOutline (g, body, on ? palette::gold : alpha (palette::panelEdge, 178), 1.2f);
        drawBinauralToggleText (g, button, w, h, on);
        return;
    }

    const auto barHeight = on ? 3.0f : 1.0f;
    g.setColour (on ? palette::accent : alpha (palette::panelEdge, 153));
    // Moving the top edge keeps the bar on the body's bottom: with the bottom at 41 it starts at
    // 38 when on and at 40 when off. The outline is drawn later so that it runs over the bar.
    g.fillRoundedRectangle (body.withTop (body.getBottom() - barHeight), 1.0f);
    drawTopHighlight (g, body, on ? 33 : 18);
    drawOutline (g, body, alpha (palette::panelEdge, 178), 0.9f);
    drawToggleText (g, button, w, h, on);
}

void OrvaneLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown,
                                      int, int, int, int, juce::ComboBox&)
{
    const auto w = (float) juce::jmax (width - 2, 0);
    const auto h = (float) juce::jmax (height - 2, 0);
    const juce::Rectangle<float> body { 1.0f, 1.0f, w, h };
    const auto base = isButtonDown ? palette::panel.brighter (0.08f) : palette::slateLight;

    g.setGradientFill (juce::ColourGradient::vertical (base.brighter (0.08f), base.darker (0.16f), body));
    g.fillRoundedRectangle (body, 2.5f);
    g.setColour (palette::panelEdge);
    g.drawRoundedRectangle (body, 2.5f, 0.8f);

    // The arrow is placed from the right edge, not from the button area passed in. A box of 120 by
    // 30 gives ax = 106 and ay = 15, so the arrow spans x 102 to 110 and y 13 to 18.
    const auto ax = w - 12.0f;
    const auto ay = 0.5f * h + 1.0f;
    juce::Path arrow;
    arrow.addTriangle (ax - 4.0f, ay - 2.0f, ax + 4.0f, ay - 2.0f, ax, ay + 3.0f);
    g.setColour (palette::accent);
    g.fillPath (arrow);
}

void OrvaneLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The 36 pixels are 9 on the left and 27 kept free for the arrow: in a box 120 wide the text
    // ends at 93 and the arrow starts at 102. Changing one offset means checking the other.
    label.setBounds (9, 1, juce::jmax (box.getWidth() - 36, 0), juce::jmax (box.getHeight() - 2, 0));

    const auto font = boldFont (juce::jlimit (12.0f, 17.0f, 0.33f * (float) box.getHeight()), 0.02f);

    // Many size changes give the same font, for instance any box height up to 36 yields 12, and
    // the label is then left alone.
    if (label.getFont() != font)
        label.setFont (font);
}

void OrvaneLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                                          float sliderPos, float, float,
                                          juce::Slider::SliderStyle style, juce::Slider&)
{
    const auto horizontal = style == juce::Slider::LinearHorizontal;

    // Other slider styles are not drawn by this method at all.
    if (! horizontal && style != juce::Slider::LinearVertical)
        return;

    // The scale comes from the thickness, not the length. A horizontal slider 37 high has scale 1,
    // and from about 52 high it stays at 1.4.
    const auto s = juce::jlimit (1.0f, 1.4f, horizontal ? (float) height / 37.0f : (float) width / 66.0f);
    const auto track = sliderTrack (horizontal, (float) x, (float) y, (float) width, (float) height, s);
    const auto corner = 3.0f * s;

    g.setColour (palette::slate.darker (0.25f));
    g.fillRoundedRectangle (track, corner);
    g.setColour (alpha (palette::panelEdge, 191));
    g.drawRoundedRectangle (track, corner, s);

    juce::Rectangle<float> thumb;
    g.setColour (palette::accent);

    if (horizontal)
    {
        // The thumb's centre is kept on the track, and the fill runs from the left end up to it.
        // The 6.5 and 9 below are half the thumb's 13 by 18.
        const auto p = juce::jlimit (track.getX(), track.getRight(), sliderPos);
        g.fillRoundedRectangle (track.withRight (p), corner);
        thumb = { p - 6.5f * s, track.getCentreY() - 9.0f * s, 13.0f * s, 18.0f * s };
    }
    else
    {
        // Screen y grows downwards, so the filled part reaches from the thumb down to the track's
        // bottom, and the thumb's width and height are swapped.
        const auto p = juce::jlimit (track.getY(), track.getBottom(), sliderPos);
        g.fillRoundedRectangle (track.withTop (p), corner);
        thumb = { track.getCentreX() - 9.0f * s, p - 6.5f * s, 18.0f * s, 13.0f * s };
    }

    g.setGradientFill ({ palette::accentBright, thumb.getTopLeft(), palette::accent.darker (0.28f), thumb.getBottomRight(), false });
    g.fillRoundedRectangle (thumb, corner);
    g.setColour (alpha (palette::accentBright.brighter (0.18f), 184));
    g.drawRoundedRectangle (thumb, corner, s);
}
} // namespace orvane
