/*
 * Checks the window style by drawing stock JUCE controls and reading single pixels, pixel counts
 * and child bounds. Most tests place controls in a white window that carries the style, show it,
 * take one snapshot and cut each control's area out of it, so coordinates are relative to the
 * control. Expected colours are computed here from a separate palette with the same kind of
 * lightening, darkening and gradient steps. The remaining tests set the style directly on a
 * control or call its drawing methods on an image. Small tolerances absorb rounding and smoothed
 * edges.
 */
#include "ExpectedPalette.h"
#include "PixelChecks.h"
#include "WindowFixture.h"

#include "ui/OrvaneLookAndFeel.h"

namespace
{
using juce::Colour;

// The colour operations of the style, written out: brighter lifts each channel towards 255,
// darker divides it.
Colour brighter (Colour c, float k)
{
    // The distance to 255 is divided by 1 + k and the result is cut to a whole number: 100 with k
    // = 0.08 gives 255 - 155 / 1.08 = 111.48, so 111.
    const auto up = [k] (int v) { return (juce::uint8) (255.0f - (255.0f - (float) v) / (1.0f + k)); };
    return Colour (up (c.getRed()), up (c.getGreen()), up (c.getBlue()));
}

Colour darker (Colour c, float k)
{
    // For example, 100 with k = 0.25 gives 80. Like the function above, it returns an opaque
    // colour whatever the alpha of the input.
    const auto down = [k] (int v) { return (juce::uint8) ((float) v / (1.0f + k)); };
    return Colour (down (c.getRed()), down (c.getGreen()), down (c.getBlue()));
}

// A vertical body gradient from `top` at y = 1 to `bottom` at y = h + 1, at pixel row y.
Colour bodyAt (Colour top, Colour bottom, int h, int y)
{
    // The half is added because a pixel's colour is taken at its centre. With h = 34, row 30 lies
    // at 29.5 / 34, about 0.87 of the way to the bottom colour.
    return top.interpolatedWith (bottom, ((float) y + 0.5f - 1.0f) / (float) h);
}

bool isAccent (Colour c) { return orvane::test::pixels::channelDistance (c, orvane::test::expectedPalette::accent) <= 8; }
// Asks for a lead of red over blue, not for an exact colour, so shaded or blended gold still
// passes. A grey never does, as its channels are equal.
bool isGoldish (Colour c) { return c.getRed() > 60 && c.getRed() > c.getBlue() + 40; }
// Looser than the accent check, for surfaces such as the slider thumb that are not painted in the
// flat accent colour.
bool isPurple (Colour c) { return c.getBlue() > c.getRed() + 40 && c.getBlue() > c.getGreen() + 60; }

// Stock JUCE controls in a real window whose parent carries the style, as in the editor.
class StyledWindowTest : public WindowTest
{
protected:
    void SetUp() override
    {
        window.setLookAndFeel (&lookAndFeel);
        window.setSize (720, 420);
    }

    // The base class finishes with the window first, and only then is the style detached. JUCE
    // requires that no component still uses a look-and-feel when it is destroyed.
    void TearDown() override
    {
        WindowTest::TearDown();
        window.setLookAndFeel (nullptr);
    }

    // The window does not own the control. Tests pass locals, which leave their parent when they
    // are destroyed at the end of the test body.
    void place (juce::Component& component, juce::Rectangle<int> bounds)
    {
        window.addAndMakeVisible (component);
        component.setBounds (bounds);
    }

    // Shows the window and returns each control's own pixels as the window shows them.
    juce::Image show()
    {
        // The style was set on the window before the controls were added, so they are told to
        // refresh the parts they build from it.
        window.sendLookAndFeelChange();
        showOnDesktop (window);
        return window.createComponentSnapshot (window.getLocalBounds());
    }

    // The bounds are relative to the parent, so the control has to be a direct child of the
    // window. The copy detaches the result from the snapshot's pixels.
    static juce::Image pixelsOf (const juce::Image& snapshot, const juce::Component& c)
    {
        return snapshot.getClippedImage (c.getBounds()).createCopy();
    }

    // Opaque white behind the controls gives uncovered areas a known bright value, which the
    // slider test needs to tell the track from the background.
    struct Background : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::white); }
    };

    // Declared before the window, so it is destroyed after it.
    orvane::OrvaneLookAndFeel lookAndFeel;
    Background window;
};
} // namespace

TEST_F (StyledWindowTest, ComboBoxHasGradientBodyVioletArrowAndBoldText)
{
    juce::ComboBox box;
    box.addItemList ({ "PATH DRAW", "LIVE DRAW" }, 1);
    box.setSelectedId (1, juce::dontSendNotification);
    place (box, { 10, 10, 120, 36 });
    const auto image = pixelsOf (show(), box);

    const auto base = orvane::test::expectedPalette::slateLight;
    // The box is 36 high, so its body gradient spans 34 rows. Column 96 lies right of the label,
    // which ends at 92, and left of the arrow.
    EXPECT_LE (orvane::test::pixels::channelDistance (image.getPixelAt (96, 30), bodyAt (brighter (base, 0.08f), darker (base, 0.16f), 34, 30)), 3);
    EXPECT_TRUE (isAccent (image.getPixelAt (106, 17))) << "arrow at (w - 12, h / 2 + 1)";
    EXPECT_FALSE (isAccent (image.getPixelAt (106, 23)));

    auto* label = dynamic_cast<juce::Label*> (box.getChildComponent (0));
    ASSERT_NE (label, nullptr);
    // The label leaves 36 px of the width for its margin and the arrow: 120 - 36 = 84.
    EXPECT_EQ (label->getBounds(), juce::Rectangle<int> (9, 1, 84, 34));
    EXPECT_TRUE (label->getFont().isBold());
    EXPECT_FLOAT_EQ (label->getFont().getHeight(), 12.0f);
    EXPECT_GT (orvane::test::pixels::count (image, label->getBounds(), [] (Colour c) { return orvane::test::pixels::channelDistance (c, orvane::test::expectedPalette::chalk) <= 12; }), 20)
        << "chalk text";
}

TEST (ComboBoxTextTest, FontFollowsTheBoxHeightWithinBounds)
{
    orvane::OrvaneLookAndFeel lookAndFeel;
    // The font is a third of the box height, kept between 12 and 17: 30 would give 9.9 and is
    // raised to 12, 45 gives 14.85, and 60 would give 19.8 and is cut to 17.
    const std::pair<int, float> heights[] { { 30, 12.0f }, { 45, 0.33f * 45.0f }, { 60, 17.0f } };

    for (auto [height, fontHeight] : heights)
    {
        juce::ComboBox box;
        box.setLookAndFeel (&lookAndFeel);
        box.setSize (150, height);
        auto* label = dynamic_cast<juce::Label*> (box.getChildComponent (0));
        ASSERT_NE (label, nullptr);
        EXPECT_FLOAT_EQ (label->getFont().getHeight(), fontHeight) << height;
        EXPECT_FLOAT_EQ (label->getFont().getExtraKerningFactor(), 0.02f);
        EXPECT_EQ (label->getBounds(), juce::Rectangle<int> (9, 1, 114, height - 2));
        box.setLookAndFeel (nullptr);
    }
}

TEST_F (StyledWindowTest, ToggleShowsItsStateInBarAndText)
{
    juce::ToggleButton on ("LOOP"), off ("SMOOTH");
    on.setToggleState (true, juce::dontSendNotification);
    place (on, { 10, 10, 120, 38 });
    place (off, { 150, 10, 120, 38 });
    const auto snapshot = show();
    const auto onImage = pixelsOf (snapshot, on);
    const auto offImage = pixelsOf (snapshot, off);

    // h = 36: a 3 px accent bar on rows 34 to 36 when on (the outline covers part of row 36),
    // a 1 px dim bar on row 36 when off.
    for (auto y : { 34, 35 })
        EXPECT_TRUE (isAccent (onImage.getPixelAt (60, y))) << y;
    EXPECT_FALSE (isAccent (onImage.getPixelAt (60, 33)));
    const auto bodyTop = brighter (orvane::test::expectedPalette::panel, 0.08f);
    const auto bodyBottom = darker (orvane::test::expectedPalette::panel, 0.28f);
    // Row 35 must still show the plain body when off, which proves that the dim bar is one row
    // high.
    EXPECT_LE (orvane::test::pixels::channelDistance (offImage.getPixelAt (60, 35), bodyAt (bodyTop, bodyBottom, 36, 35)), 3);
    // The dim bar is translucent, so the expected colour is the body at that row with the edge
    // colour laid over it at 153 / 255 = 0.6.
    EXPECT_LE (orvane::test::pixels::channelDistance (offImage.getPixelAt (60, 36),
                                        orvane::test::pixels::over (bodyAt (bodyTop, bodyBottom, 36, 36), orvane::test::expectedPalette::panelEdge, 153.0f / 255.0f)), 4);

    // Ends at row 33, just above the accent bar, so only text is counted.
    const auto text = juce::Rectangle<int> (9, 4, 102, 30);
    EXPECT_GT (orvane::test::pixels::count (onImage, text, [] (Colour c) { return orvane::test::pixels::channelDistance (c, orvane::test::expectedPalette::chalk) <= 10; }), 20);
    // Dim text is proved in two steps: no pixel is clearly brighter than the dim colour, and the
    // next check finds enough pixels close to it. The first alone would also pass with no text.
    EXPECT_EQ (orvane::test::pixels::count (offImage, text, [] (Colour c) { return orvane::test::pixels::brightness (c) > orvane::test::pixels::brightness (orvane::test::expectedPalette::dimChalk) + 6; }), 0);
    EXPECT_GT (orvane::test::pixels::count (offImage, text, [] (Colour c) { return orvane::test::pixels::channelDistance (c, orvane::test::expectedPalette::dimChalk) <= 10; }), 20);
}

TEST_F (StyledWindowTest, SlidersFillTheValueInVioletAndScaleWithTheirSize)
{
    juce::Slider thin, thick, vertical;
    for (auto* slider : { &thin, &thick, &vertical })
    {
        slider->setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        slider->setRange (0.0, 1.0);
        slider->setValue (0.25, juce::dontSendNotification);
    }
    vertical.setSliderStyle (juce::Slider::LinearVertical);
    place (thin, { 10, 10, 300, 37 });
    place (thick, { 10, 60, 300, 100 });
    place (vertical, { 340, 10, 66, 300 });
    const auto snapshot = show();

    // Track 6 s thick: s = 1 at 37 px high, 1.4 at 100 px.
    const auto trackRows = [&] (juce::Slider& slider, int x) {
        const auto image = pixelsOf (snapshot, slider);
        return orvane::test::pixels::count (image, { x, 0, 1, image.getHeight() }, [] (Colour c) { return orvane::test::pixels::brightness (c) < 128; });
    };
    // Expected thickness with about a pixel of play: 6 x 1 = 6 gives 5 to 7, and 6 x 1.4 = 8.4
    // gives 8 to 10.
    for (auto [slider, low, high] : { std::tuple { &thin, 5, 7 }, std::tuple { &thick, 8, 10 } })
    {
        // Read after the window is shown, when the slider has its final layout. The offsets below
        // step clear of the thumb: 20 px back into the fill and 40 px on into the empty track.
        const auto position = (int) slider->getPositionOfValue (0.25);
        const auto image = pixelsOf (snapshot, *slider);
        const auto cy = image.getHeight() / 2;

        EXPECT_TRUE (isAccent (image.getPixelAt (position - 20, cy))) << "value fill left of the thumb";
        EXPECT_LE (orvane::test::pixels::channelDistance (image.getPixelAt (position + 40, cy), darker (orvane::test::expectedPalette::slate, 0.25f)), 3);
        EXPECT_TRUE (isPurple (image.getPixelAt (position, cy))) << "thumb";
        const auto rows = trackRows (*slider, position + 40);
        EXPECT_GE (rows, low);
        EXPECT_LE (rows, high);
    }

    const auto image = pixelsOf (snapshot, vertical);
    // Rows grow downwards while values grow upwards, so the filled part of a vertical slider is at
    // larger y than the thumb. Column 33 is the middle of the 66 px width.
    const auto position = (int) vertical.getPositionOfValue (0.25);
    EXPECT_TRUE (isAccent (image.getPixelAt (33, position + 30))) << "value fill below the thumb";
    EXPECT_LE (orvane::test::pixels::channelDistance (image.getPixelAt (33, position - 40), darker (orvane::test::expectedPalette::slate, 0.25f)), 3);
    EXPECT_TRUE (isPurple (image.getPixelAt (33, position)));
}

// Only the plain horizontal and vertical styles have a linear drawing.
TEST (LinearSliderStyleTest, OtherStylesDrawNothing)
{
    orvane::OrvaneLookAndFeel lookAndFeel;
    juce::Slider slider;
    slider.setSize (200, 40);

    for (auto style : { juce::Slider::LinearBar, juce::Slider::LinearBarVertical, juce::Slider::TwoValueHorizontal,
                        juce::Slider::ThreeValueVertical, juce::Slider::Rotary })
    {
        const auto image = orvane::test::pixels::render (200, 40, [&] (juce::Graphics& g) {
            // The style under test is passed as an argument while the slider keeps its default
            // one, so the drawing has to follow the argument. The positions are ordinary ones,
            // with the thumb at 80 between 10 and 190.
            lookAndFeel.drawLinearSlider (g, 0, 0, 200, 40, 80.0f, 10.0f, 190.0f, style, slider);
        });
        EXPECT_EQ (orvane::test::pixels::count (image, image.getBounds(), [] (Colour c) { return c != juce::Colours::black; }), 0) << (int) style;
    }
}

TEST_F (StyledWindowTest, SliderTextBoxUsesTheScheme)
{
    juce::Slider slider;
    slider.setTextBoxStyle (juce::Slider::TextBoxRight, false, 64, 22);
    slider.setRange (0.0, 100.0, 1.0);
    slider.setTextValueSuffix (" %");
    place (slider, { 10, 10, 300, 42 });
    const auto image = pixelsOf (show(), slider);

    juce::Label* box = nullptr;
    // The text box is an internal child of the slider, so it is found by its type.
    for (auto* child : slider.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            box = label;
    ASSERT_NE (box, nullptr);

    // Leaves out the 1 px outline, which is checked separately below.
    const auto inBox = box->getBounds().reduced (1);
    EXPECT_LE (orvane::test::pixels::channelDistance (image.getPixelAt (inBox.getX() + 2, inBox.getY() + 2), orvane::test::expectedPalette::slateLight), 2);
    EXPECT_GT (orvane::test::pixels::count (image, inBox, [] (Colour c) { return orvane::test::pixels::channelDistance (c, orvane::test::expectedPalette::chalk) <= 12; }), 10)
        << "chalk digits";
    // The bottom edge is exclusive, so the last row of the box is one less. This pixel is its
    // lower left corner, on the outline.
    const auto edge = image.getPixelAt (box->getX(), box->getBottom() - 1);
    EXPECT_LE (orvane::test::pixels::channelDistance (edge, orvane::test::expectedPalette::panelEdge), 4) << edge.toString();
}

namespace
{
bool isTextPixel (Colour c) { return orvane::test::pixels::brightness (c) > 60; }
} // namespace

TEST_F (StyledWindowTest, BinauralToggleHasGoldOutlineAndTwoLines)
{
    juce::ToggleButton on ("BINAURAL HQ"), off ("BINAURAL HQ");
    // The component ID is what makes the style draw a toggle as the binaural one; the text alone
    // does not.
    for (auto* button : { &on, &off })
        button->setComponentID (orvane::OrvaneLookAndFeel::binauralToggleId);
    on.setToggleState (true, juce::dontSendNotification);
    on.getProperties().set (orvane::OrvaneLookAndFeel::profileLabelProperty, juce::String::fromUTF8 ("ACTIF · FABIAN · LIB"));
    place (on, { 10, 10, 230, 30 });
    place (off, { 10, 60, 230, 30 });
    const auto snapshot = show();
    const auto onImage = pixelsOf (snapshot, on);
    const auto offImage = pixelsOf (snapshot, off);

    EXPECT_TRUE (isGoldish (onImage.getPixelAt (1, 15))) << onImage.getPixelAt (1, 15).toString();
    EXPECT_FALSE (isGoldish (offImage.getPixelAt (1, 15)));
    // At height 30 an ordinary toggle that is on would have its bar on rows 26 to 28, so row 27
    // would show it.
    EXPECT_FALSE (isAccent (onImage.getPixelAt (100, 27))) << "no indicator bar";

    // Height 30: the first line's box holds rows 5 to 15 (L1 = 11), the second's rows 16 to 24;
    // each line of capitals sits centred in its box.
    for (const auto* image : { &onImage, &offImage })
    {
        // The two lines are told apart by colour, gold for the first and grey for the second, so
        // each can be measured although one rectangle holds both.
        const auto gold = [] (Colour c) { return isTextPixel (c) && isGoldish (c); };
        const auto grey = [] (Colour c) { return isTextPixel (c) && orvane::test::pixels::isGrey (c, 14); };
        const auto text = juce::Rectangle<int> (11, 3, 208, 24); // between the outline's top and bottom
        EXPECT_GT (orvane::test::pixels::count (*image, text, gold), 30);
        EXPECT_GT (orvane::test::pixels::count (*image, text, grey), 15);
        // The mean row of the coloured pixels stands for the middle of the line: 5 + 5.5 = 10.5
        // here and 16 + 4.5 = 20.5 for the second line, each within one row.
        EXPECT_NEAR (orvane::test::pixels::meanRow (*image, text, gold), 5.0f + 11.0f / 2.0f, 1.0f);
        EXPECT_NEAR (orvane::test::pixels::meanRow (*image, text, grey), 16.0f + 9.0f / 2.0f, 1.0f);
    }
}

TEST_F (StyledWindowTest, BinauralToggleShowsThePreselectedKu100WithoutProfileLabel)
{
    juce::ToggleButton plain ("BINAURAL HQ"), labelled ("BINAURAL HQ"), other ("BINAURAL HQ");
    for (auto* button : { &plain, &labelled, &other })
        button->setComponentID (orvane::OrvaneLookAndFeel::binauralToggleId);
    labelled.getProperties().set (orvane::OrvaneLookAndFeel::profileLabelProperty, juce::String::fromUTF8 ("PRÉSÉL. · SADIE II - KU100 · LIB"));
    other.getProperties().set (orvane::OrvaneLookAndFeel::profileLabelProperty, juce::String::fromUTF8 ("PRÉSÉL. · FABIAN · LIB"));
    place (plain, { 10, 10, 230, 37 });
    place (labelled, { 10, 60, 230, 37 });
    place (other, { 10, 110, 230, 37 });
    const auto snapshot = show();

    // Equal pixels mean that a toggle without the property draws exactly this label. The
    // comparison with another label below shows that the property is read at all, without which
    // equality would prove nothing.
    EXPECT_TRUE (orvane::test::pixels::identical (pixelsOf (snapshot, plain), pixelsOf (snapshot, labelled)));
    EXPECT_FALSE (orvane::test::pixels::identical (pixelsOf (snapshot, plain), pixelsOf (snapshot, other)));
}

TEST_F (StyledWindowTest, BinauralMenuButtonLightsWithTheMode)
{
    juce::TextButton active (juce::String::fromUTF8 ("▾")), inactive (juce::String::fromUTF8 ("▾"));
    for (auto* button : { &active, &inactive })
        button->setComponentID (orvane::OrvaneLookAndFeel::binauralMenuId);
    active.getProperties().set (orvane::OrvaneLookAndFeel::binauralActiveProperty, true);
    place (active, { 10, 10, 38, 37 });
    place (inactive, { 60, 10, 38, 37 });
    const auto snapshot = show();
    const auto activeImage = pixelsOf (snapshot, active);
    const auto inactiveImage = pixelsOf (snapshot, inactive);

    // Column 1 at mid-height lies on the left outline, the part that changes with the mode.
    EXPECT_TRUE (isGoldish (activeImage.getPixelAt (1, 18)));
    EXPECT_FALSE (isGoldish (inactiveImage.getPixelAt (1, 18))) << "dim without the property";

    const auto arrow = [] (Colour c) { return orvane::test::pixels::channelDistance (c, orvane::test::expectedPalette::goldBright) <= 24; };
    // The rectangle stays well inside the outline, so a gold edge cannot be counted as the arrow.
    // The arrow must be gold in both states.
    for (const auto* image : { &activeImage, &inactiveImage })
        EXPECT_GT (orvane::test::pixels::count (*image, { 8, 8, 22, 21 }, arrow), 4) << "gold arrow";
}

TEST_F (StyledWindowTest, TextButtonsUseTheirOwnColourAndFitTheirText)
{
    juce::TextButton clear ("CLEAR"), tiny ("CLEAR"), tinyEmpty;
    clear.setColour (juce::TextButton::buttonColourId, orvane::test::expectedPalette::red);
    clear.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    place (clear, { 10, 10, 140, 37 });
    place (tiny, { 200, 10, 6, 37 });
    place (tinyEmpty, { 220, 10, 6, 37 });
    const auto snapshot = show();
    const auto image = pixelsOf (snapshot, clear);

    // The button is 37 high, so the gradient spans 35 rows and row 18 is its exact middle: 17.5 /
    // 35 = 0.5. Column 4 is left of the text.
    EXPECT_LE (orvane::test::pixels::channelDistance (image.getPixelAt (4, 18), bodyAt (brighter (orvane::test::expectedPalette::red, 0.1f), darker (orvane::test::expectedPalette::red, 0.3f), 35, 18)), 3);
    EXPECT_GT (orvane::test::pixels::count (image, { 7, 3, 126, 31 }, [] (Colour c) { return orvane::test::pixels::brightness (c) > 240; }), 20) << "white text";
    // At 6 px wide the labelled button must match an empty one pixel for pixel, so not even a
    // clipped letter or an ellipsis is drawn.
    EXPECT_TRUE (orvane::test::pixels::identical (pixelsOf (snapshot, tiny), pixelsOf (snapshot, tinyEmpty))) << "no room, no text";
}

namespace
{
// Input flags for the background drawing and the colour expected before the gradient is applied to
// it.
struct ButtonState
{
    const char* name;
    bool highlighted, down;
    Colour base;
};

// The pressed row is highlighted too, as under a real pointer, yet its colour is only darkened:
// pressing takes precedence over hovering.
const ButtonState buttonStates[] {
    { "normal", false, false, orvane::test::expectedPalette::panel },
    { "hovered", true, false, brighter (orvane::test::expectedPalette::panel, 0.04f) },
    { "pressed", true, true, darker (orvane::test::expectedPalette::panel, 0.28f) },
};
} // namespace

TEST (TextButtonStateTest, HoverLightensAndPressDarkensTheBody)
{
    orvane::OrvaneLookAndFeel lookAndFeel;
    juce::TextButton button ("SAVE");
    button.setLookAndFeel (&lookAndFeel);
    button.setSize (80, 38);

    for (const auto& state : buttonStates)
    {
        const auto image = orvane::test::pixels::render (80, 38, [&] (juce::Graphics& g) {
            // Yellow is passed as the background colour, but the expected body comes from the
            // panel colour, so painting with the argument fails. The button has no colour of its
            // own set, unlike the red one above.
            lookAndFeel.drawButtonBackground (g, button, juce::Colours::yellow, state.highlighted, state.down);
        });
        // A height of 38 gives a gradient of 36 rows, and row 20 lies at 19.5 / 36, a little past
        // the middle.
        const auto expected = bodyAt (brighter (state.base, 0.1f), darker (state.base, 0.3f), 36, 20);
        EXPECT_LE (orvane::test::pixels::channelDistance (image.getPixelAt (40, 20), expected), 2) << state.name;
    }

    button.setLookAndFeel (nullptr);
}
