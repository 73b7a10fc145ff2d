/*
 * Fills stock JUCE controls with fixed demo values, lays them out in proportion to the window and
 * paints the rack and a dark canvas behind them. The constructor does everything that does not
 * depend on size: items, ranges, toggle states and colours. Positions and label fonts wait for
 * resized(), which derives them from one scale factor, so a size must be set before the controls
 * have any area. Painting keeps no state and works from the current bounds.
 */
#include "MockEditor.h"

#include "ui/DesignScale.h"
#include "ui/EmbeddedImages.h"
#include "ui/Palette.h"
#include "ui/RackPanel.h"
#include "ui/ShellTexts.h"

namespace
{
// Ids count up from 1 in list order because JUCE reserves 0 for no selection, so selectedId is a
// one-based position: 5 in the length list picks "4 BARS". The choice is set without notifying
// listeners.
void addItems (juce::ComboBox& box, const juce::StringArray& items, int selectedId)
{
    box.addItemList (items, 1);
    box.setSelectedId (selectedId, juce::dontSendNotification);
}

// Sets the colour only; the fonts depend on the scale and are set in resized().
void styleLabel (juce::Label& label)
{
    label.setColour (juce::Label::textColourId, palette::dimChalk);
}
} // namespace

MockEditor::MockEditor()
{
    setLookAndFeel (&lookAndFeel);
    addAndMakeVisible (logo);
    // Added before the controls, so it lies behind the draw mode box and source button that share
    // its area.
    addAndMakeVisible (workflowGroup);

    addItems (drawModeBox, { "PATH DRAW", "LIVE DRAW" }, 1);
    addItems (lengthBox, { "1 BEAT", "2 BEATS", "1 BAR", "2 BARS", "4 BARS", "8 BARS", "16 BARS", "32 BARS", "64 BARS", "128 BARS", "FULL TAKE" }, 5);
    addItems (triggerBox, { "NOW", "NEXT BEAT", "NEXT BAR" }, 3);
    presetBox.setTextWhenNothingSelected (shellTexts::presetPrompt());
    addItems (displayScaleBox, { "100 %", "120 %", "140 %" }, 1);

    binauralButton.setComponentID (OrvaneLookAndFeel::binauralToggleId);
    binauralMenuButton.setComponentID (OrvaneLookAndFeel::binauralMenuId);
    binauralMenuButton.setButtonText (juce::String::fromUTF8 ("▾"));
    undoButton.setButtonText (juce::String::fromUTF8 ("↶"));

    for (auto* c : std::initializer_list<juce::Component*> { &drawModeBox, &lengthBox, &triggerBox, &presetBox, &displayScaleBox,
                                                             &sourceButton, &loopButton, &smoothButton, &helpButton, &binauralButton,
                                                             &binauralMenuButton, &savePresetButton, &undoButton, &clearButton,
                                                             &replayButton, &canvas })
        addAndMakeVisible (c);

    clearButton.setColour (juce::TextButton::buttonColourId, palette::red);
    clearButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    replayButton.setColour (juce::TextButton::buttonColourId, palette::slateLight);

    smoothAmountSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    smoothAmountSlider.setTextBoxStyle (juce::Slider::TextBoxRight, false, 64, 22);
    // The range has to come before the value: a new slider spans 0 to 10 and would clamp 35 to 10.
    smoothAmountSlider.setRange (0.0, 100.0, 1.0);
    smoothAmountSlider.setTextValueSuffix (" %");
    smoothAmountSlider.setValue (35.0);
    heightSlider.setSliderStyle (juce::Slider::LinearVertical);
    heightSlider.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 62, 22);
    heightSlider.setRange (-1.0, 1.0, 0.01);
    heightSlider.setValue (0.25);
    dryWetSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    dryWetSlider.setTextBoxStyle (juce::Slider::TextBoxRight, false, 64, 22);
    dryWetSlider.setRange (0.0, 100.0, 1.0);
    dryWetSlider.setTextValueSuffix (" %");
    dryWetSlider.setValue (100.0);

    for (auto* c : std::initializer_list<juce::Component*> { &smoothAmountSlider, &smoothAmountLabel, &heightSlider, &heightLabel,
                                                             &dryWetSlider, &dryWetLabel, &hintLabel })
        addAndMakeVisible (c);

    for (auto* label : { &smoothAmountLabel, &heightLabel, &dryWetLabel, &hintLabel })
        styleLabel (*label);

    hintLabel.setText (shellTexts::hintLine(), juce::dontSendNotification);
    hintLabel.setJustificationType (juce::Justification::centred);

    sourceButton.setToggleState (true, juce::dontSendNotification);
    loopButton.setToggleState (true, juce::dontSendNotification);
    helpButton.setToggleState (true, juce::dontSendNotification);
    binauralButton.setToggleState (true, juce::dontSendNotification);
    binauralButton.getProperties().set (OrvaneLookAndFeel::profileLabelProperty, juce::String::fromUTF8 ("ACTIF · SADIE II - KU100 · LIB"));
    binauralMenuButton.getProperties().set (OrvaneLookAndFeel::binauralActiveProperty, true);

    // Slider text boxes take their colours when they are made, which happened before the
    // sliders had a parent; rebuild them with this window's style.
    sendLookAndFeelChange();
}

MockEditor::~MockEditor()
{
    // Detaches the style while it still exists; JUCE expects no component to be using a
    // look-and-feel when that is destroyed.
    setLookAndFeel (nullptr);
}

void MockEditor::paint (juce::Graphics& g)
{
    paintRackPanel (g, getLocalBounds().toFloat());
}

void MockEditor::resized()
{
    const auto s = designScale ((float) getWidth(), (float) getHeight());
    // Design pixels to whole window pixels. Each size is rounded by itself, so edges can drift by
    // a fraction from unrounded drawing: at a scale of 1.4, 58 becomes 81 rather than 81.2.
    const auto r = [s] (float k) { return juce::roundToInt (k * s); };

    auto area = getLocalBounds().reduced (r (58), r (11));

    // Each removeFrom call cuts its strip off the rectangle it is called on, so the order of the
    // calls is the order on screen. At 1184 x 800 and scale 1 the area starts as 1068 x 778.
    auto header = area.removeFromTop (r (64));
    logo.setBounds (header.removeFromLeft (r (230)).reduced (r (10), r (8)));
    presetBox.setBounds (header.removeFromLeft (r (200)).reduced (r (5), r (13)));
    savePresetButton.setBounds (header.removeFromLeft (r (76)).reduced (r (5), r (13)));
    undoButton.setBounds (header.removeFromLeft (r (52)).reduced (r (5), r (13)));
    displayScaleBox.setBounds (header.removeFromRight (r (100)).reduced (r (5), r (13)));
    helpButton.setBounds (header.removeFromRight (r (76)).reduced (r (5), r (13)));

    // The 157 design pixels split into rows of 57 and 62, leaving 38 for the hint line.
    auto bottom = area.removeFromBottom (r (157));
    auto row = bottom.removeFromTop (r (57));
    auto slot = row.removeFromLeft (r (250));
    // Takes the whole 250 wide slot, so it must come before the slot is cut into the draw mode box
    // and the source button.
    workflowGroup.setBounds (slot.reduced (r (1), r (4)));
    drawModeBox.setBounds (slot.removeFromLeft (r (125)).reduced (r (5), r (10)));
    sourceButton.setBounds (slot.reduced (r (5), r (10)));
    lengthBox.setBounds (row.removeFromLeft (r (106)).reduced (r (5), r (10)));
    triggerBox.setBounds (row.removeFromLeft (r (114)).reduced (r (5), r (10)));
    loopButton.setBounds (row.removeFromLeft (r (72)).reduced (r (5), r (10)));
    // The margin is taken off before the split, so the button and its menu arrow touch: 248
    // becomes 238, then 38 for the arrow and 200 for the button.
    auto split = row.removeFromLeft (r (248)).reduced (r (5), r (10));
    binauralMenuButton.setBounds (split.removeFromRight (r (38)));
    binauralButton.setBounds (split);
    replayButton.setBounds (row.removeFromLeft (r (118)).reduced (r (5), r (10)));
    // Takes what is left of the row and so absorbs rounding and extra width: 1068 - 908 = 160 at
    // scale 1, or 150 inside the margins.
    clearButton.setBounds (row.reduced (r (5), r (10)));

    auto row2 = bottom.removeFromTop (r (62));
    smoothButton.setBounds (row2.removeFromLeft (r (110)).reduced (r (5), r (13)));
    smoothAmountLabel.setBounds (row2.removeFromLeft (r (142)).reduced (r (5), r (13)));
    smoothAmountSlider.setBounds (row2.removeFromLeft (r (270)).reduced (r (5), r (10)));
    dryWetLabel.setBounds (row2.removeFromLeft (r (100)).reduced (r (5), r (13)));
    dryWetSlider.setBounds (row2.reduced (r (5), r (10)));
    hintLabel.setBounds (bottom.reduced (r (4), juce::roundToInt (s + s)));

    auto main = area.reduced (0, r (7));
    auto column = main.removeFromRight (r (74));
    heightLabel.setBounds (column.removeFromTop (r (28)));
    heightSlider.setBounds (column.reduced (r (4), 0));
    main.removeFromRight (r (8));
    // Gets the rest after the height column and an 8 pixel gap, 986 x 543 at scale 1.
    canvas.setBounds (main);

    for (auto* label : { &smoothAmountLabel, &heightLabel, &dryWetLabel })
        label->setFont (juce::Font (11.5f * s, juce::Font::bold));
    hintLabel.setFont (juce::Font (11.0f * s, juce::Font::bold).withExtraKerningFactor (0.035f));
}

void MockEditor::CanvasPlaceholder::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    // The clamp keeps the panel from getting a negative size when the component is under 16 pixels
    // wide or high.
    const juce::Rectangle<float> panel { 8.0f, 8.0f, juce::jmax (w - 16.0f, 0.0f), juce::jmax (h - 16.0f, 0.0f) };
    const auto well = panel.reduced (6.0f);

    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 128));
    // Drawn first and 2 pixels lower, so the panel covers all but a thin shadow along its bottom
    // edge.
    g.fillRoundedRectangle (panel.translated (0.0f, 2.0f), 7.0f);
    g.setGradientFill ({ juce::Colour (0xff0d0d10), panel.getTopLeft(), juce::Colour (0xff020203), panel.getBottomRight(), false });
    g.fillRoundedRectangle (panel, 9.0f);
    g.setColour (palette::steel.withAlpha ((juce::uint8) 148));
    g.drawRoundedRectangle (panel, 9.0f, 1.2f);
    g.setGradientFill ({ juce::Colour (0xff0d0c0f), well.getTopLeft(), juce::Colour (0xff010102), well.getBottomRight(), false });
    g.fillRoundedRectangle (well, 5.5f);

    const auto cx = w / 2.0f;
    const auto farY = well.getY() + 0.18f * well.getHeight();
    const auto nearY = well.getBottom() - 0.08f * well.getHeight();
    juce::Path floor;
    // The corners run round the outline, far left, far right, near right, near left; another order
    // would cross the sides. The far edge spans 54 % of the well's width and the near edge nearly
    // all of it, which gives the perspective.
    floor.addQuadrilateral (cx - 0.27f * well.getWidth(), farY, cx + 0.27f * well.getWidth(), farY,
                            well.getRight() - 12.0f, nearY, well.getX() + 12.0f, nearY);
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xff28272a), farY, juce::Colour (0xff111113), nearY));
    g.fillPath (floor);
    g.setColour (palette::dimChalk.withAlpha ((juce::uint8) 33));
    g.strokePath (floor, juce::PathStrokeType (1.0f));

    // Follows the canvas width between limits: 986 gives about 69, while anything under about 743
    // stays at 52 and anything over about 1114 at 78.
    const auto b = juce::jlimit (52.0f, 78.0f, 0.07f * w);
    const auto head = juce::Rectangle<float> (b, 1.04f * b).withCentre ({ cx, (farY + nearY) / 2.0f });
    // Centred placement keeps the image's proportions inside the head rectangle instead of
    // stretching it.
    g.drawImage (embeddedImages::listenerHead(), head, juce::RectanglePlacement::centred);
}
