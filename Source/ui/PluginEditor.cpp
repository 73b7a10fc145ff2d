/*
 * Connects the window's controls to the parameters, the saved window settings, the canvas and the
 * processor. The constructor builds in a fixed order: fill the boxes, add and style the controls,
 * assign callbacks, attach parameters, and then set the size, which triggers the first layout.
 * From then on callbacks react to the controls, resized() stores and applies each new size, and a
 * timer polls the processor for what no control reports.
 */
#include "PluginEditor.h"

#include "EditorLayout.h"
#include "Palette.h"
#include "RackPanel.h"
#include "ShellTexts.h"
#include "parameters/Parameters.h"

namespace orvane
{
namespace
{
namespace ids = ParamIds;

constexpr int refreshTimerMs = 100;

void fill (juce::ComboBox& box, const juce::StringArray& items)
{
    // Ids start at 1 because JUCE reserves 0 for "nothing selected".
    box.addItemList (items, 1);
}

// A choice parameter's box shows its choices in capitals, item i + 1 for choice i.
void fill (juce::ComboBox& box, Parameter parameter)
{
    // The attachment works by item position, so the items must stay in the order of the
    // parameter's choices.
    for (const auto& choice : choiceNames (parameter))
        box.addItem (choice.toUpperCase(), box.getNumItems() + 1);
}

// The captions' fonts at a window scale: 11.5 and 11 pixels bold at the design size.
juce::Font labelFont (float scale) { return juce::Font (11.5f * scale, juce::Font::bold); }
juce::Font hintFont (float scale) { return juce::Font (11.0f * scale, juce::Font::bold).withExtraKerningFactor (0.035f); }

// The attachment shows the parameter's own text (the decimals of its step); the window
// shows the slider's decimals instead (the slider adds its suffix).
void showOwnDecimals (juce::Slider& slider)
{
    // The function is stored in the slider it refers to, so the reference lasts as long as it is
    // needed.
    slider.textFromValueFunction = [&slider] (double v) { return juce::String (v, slider.getNumDecimalPlacesToDisplay()); };
    slider.updateText();
}

void setFontIfChanged (juce::Label& label, const juce::Font& font)
{
    if (label.getFont() != font)
        label.setFont (font);
}
} // namespace

OrvaneAudioProcessorEditor::OrvaneAudioProcessorEditor (WindowProcessor& p)
    : AudioProcessorEditor (p.getAudioProcessor()),
      processor (p),
      settings (p.getParameterState()),
      canvas (p),
      tooltipWindow (this, tooltipDelayMs)
{
    setLookAndFeel (&lookAndFeel);

    // Boxes need their items before the attachments select one, and callbacks are in place before
    // the attachments so that the initial values reach them too.
    fillBoxes();
    addControls();
    configureSlidersAndLabels();
    assignCallbacks();
    attachParameters();

    // Sized once everything exists, so that the first layout also scales the fonts.
    const auto size = settings.getSize();
    // The saved size is read before this point because resized() overwrites it with whatever size
    // the window takes, and applying the limits may already resize the window.
    setResizable (true, true);
    setResizeLimits (EditorSettings::minWidth, EditorSettings::minHeight, EditorSettings::maxWidth,
                     EditorSettings::maxHeight);
    setSize (size.x, size.y);

    // A control whose value did not change while it was attached calls nothing, so what depends on
    // it is brought up to date once here.
    showSourceText();
    refreshBinauralSplitButton();
    syncLiveWriteMode();
    refreshPresetMenu();
    showUnreadStateNotice();
    updateTooltips();
    // Text boxes made before the style was set would keep JUCE's own look.
    sendLookAndFeelChange();
    startTimer (refreshTimerMs);
}

OrvaneAudioProcessorEditor::~OrvaneAudioProcessorEditor()
{
    stopTimer();
    // The style is a member of this editor, so it must be detached before the members are
    // destroyed.
    setLookAndFeel (nullptr);
}

void OrvaneAudioProcessorEditor::fillBoxes()
{
    fill (drawModeBox, Parameter::drawMode);
    fill (lengthBox, Parameter::length);
    fill (triggerBox, Parameter::triggerMode);
    fill (displayScaleBox, { "100 %", "120 %", "140 %" });
    // No notification is sent, since restoring the saved choice is not a request to resize the
    // window.
    displayScaleBox.setSelectedId (settings.getDisplayScaleId(), juce::dontSendNotification);
}

void OrvaneAudioProcessorEditor::configureSlidersAndLabels()
{
    clearButton.setColour (juce::TextButton::buttonColourId, palette::red);
    clearButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    replayButton.setColour (juce::TextButton::buttonColourId, palette::slateLight);

    smoothAmountSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    smoothAmountSlider.setTextBoxStyle (juce::Slider::TextBoxRight, false, 64, 22);
    // showOwnDecimals reads this number later, so it also decides how the attached value is
    // written: 42 is shown as "42 %".
    smoothAmountSlider.setNumDecimalPlacesToDisplay (0);
    smoothAmountSlider.setTextValueSuffix (" %");

    heightSlider.setSliderStyle (juce::Slider::LinearVertical);
    heightSlider.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 62, 22);
    heightSlider.setNumDecimalPlacesToDisplay (2);

    dryWetSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    dryWetSlider.setTextBoxStyle (juce::Slider::TextBoxRight, false, 64, 22);
    dryWetSlider.setNumDecimalPlacesToDisplay (0);
    dryWetSlider.setTextValueSuffix (" %");

    for (auto* caption : captions())
    {
        caption->setColour (juce::Label::textColourId, palette::dimChalk);
        // A starting font at the design size; the first layout replaces it with the scaled one.
        caption->setFont (labelFont (1.0f));
    }

    hintLabel.setText (shellTexts::hintLine(), juce::dontSendNotification);
    hintLabel.setColour (juce::Label::textColourId, palette::dimChalk);
    hintLabel.setFont (hintFont (1.0f));
    hintLabel.setJustificationType (juce::Justification::centred);
}

void OrvaneAudioProcessorEditor::assignCallbacks()
{
    undoButton.onClick = [this] { canvas.undo(); };
    clearButton.onClick = [this] { canvas.clear(); };
    replayButton.onClick = [this] { processor.getEditorLink().requestAnchorCapture(); };
    binauralMenuButton.onClick = [this] { showHrtfProfileMenu(); };
    savePresetButton.onClick = [this] { showSavePresetDialog(); };

    helpButton.setToggleState (settings.areTooltipsEnabled(), juce::dontSendNotification);
    helpButton.onClick = [this] {
        settings.setTooltipsEnabled (helpButton.getToggleState());
        updateTooltips();
    };

    // The state callback also fires when automation flips the button, which a click handler would
    // miss. It fires on hovering as well, so showSourceText compares the text before changing it.
    sourceButton.onStateChange = [this] { showSourceText(); };
    drawModeBox.onChange = [this] { syncLiveWriteMode(); };
    displayScaleBox.onChange = [this] { applyDisplayScale(); };
    binauralButton.onStateChange = [this] { refreshBinauralSplitButton(); };
    presetBox.onChange = [this] { presetChosen(); };
}

void OrvaneAudioProcessorEditor::attachParameters()
{
    auto& state = processor.getParameterState();
    drawModeAttachment = std::make_unique<ComboBoxAttachment> (state, ids::drawMode, drawModeBox);
    lengthAttachment = std::make_unique<ComboBoxAttachment> (state, ids::length, lengthBox);
    triggerModeAttachment = std::make_unique<ComboBoxAttachment> (state, ids::triggerMode, triggerBox);
    pathOnAttachment = std::make_unique<ButtonAttachment> (state, ids::pathOn, sourceButton);
    loopAttachment = std::make_unique<ButtonAttachment> (state, ids::loop, loopButton);
    smoothOnAttachment = std::make_unique<ButtonAttachment> (state, ids::smoothOn, smoothButton);
    binauralHQAttachment = std::make_unique<ButtonAttachment> (state, ids::binauralHQ, binauralButton);
    smoothAmountAttachment = std::make_unique<SliderAttachment> (state, ids::smoothAmount, smoothAmountSlider);
    zAttachment = std::make_unique<SliderAttachment> (state, ids::z, heightSlider);
    dryWetAttachment = std::make_unique<SliderAttachment> (state, ids::dryWet, dryWetSlider);

    // This has to follow the attachments, because creating one installs its own text function on
    // the slider. The cast throws if a row marked as a slider names another kind of component.
    for (const auto& row : windowControls)
        if (row.kind == ControlKind::slider)
            showOwnDecimals (dynamic_cast<juce::Slider&> (component (row.control)));
}

// The source button says where the position comes from; it follows automation and recall too.
void OrvaneAudioProcessorEditor::showSourceText()
{
    const auto text = shellTexts::sourceCaption (sourceButton.getToggleState());

    if (sourceButton.getButtonText() != text)
    {
        sourceButton.setButtonText (text);
        sourceButton.repaint();
    }
}

void OrvaneAudioProcessorEditor::syncLiveWriteMode()
{
    auto* write = processor.getParameterState().getParameter (ids::writeXYZ);

    if (write == nullptr)
        return;

    // The box, not the parameter's raw value: the box hears of a change before the raw value does.
    const bool liveDraw = drawModeBox.getSelectedItemIndex() == (int) DrawMode::liveDraw;
    // The write parameter follows the draw mode: fully on in live draw, off in the other modes.
    const float target = write->convertTo0to1 (liveDraw ? 1.0f : 0.0f);

    // Nothing is sent when the value already fits, so opening the window or choosing the same mode
    // again does not reach the host as a change.
    if (std::abs (write->getValue() - target) <= 0.01f)
        return;

    // The gesture brackets let the host treat this as one complete touch when it records
    // automation.
    write->beginChangeGesture();
    write->setValueNotifyingHost (target);
    write->endChangeGesture();
}

void OrvaneAudioProcessorEditor::applyDisplayScale()
{
    // Ignores a change of the box that arrives while the resize below is still running.
    if (applyingDisplayScale)
        return;

    // An empty selection has id 0 and counts as 1. Ids run from 1 and the table from 0, so id 2
    // reads entry 1.
    const int id = juce::jlimit (1, 3, displayScaleBox.getSelectedId());
    settings.setDisplayScale (EditorSettings::displayScalePercents[(size_t) id - 1]);

    const auto size = EditorSettings::sizeForDisplayScale (id);
    applyingDisplayScale = true;
    setSize (size.x, size.y);
    applyingDisplayScale = false;
}

void OrvaneAudioProcessorEditor::timerCallback()
{
    // Repeated polling is cheap for the notice: showUnreadStateNotice returns early while it is
    // unchanged.
    refreshBinauralSplitButton();
    showUnreadStateNotice();
}

// Shown once the processor holds bytes it could not read; the hint line comes back once
// it no longer does, unless another message (an import's) has replaced the notice.
void OrvaneAudioProcessorEditor::showUnreadStateNotice()
{
    const auto notice = unreadStateNotice();

    // Without this test each tick would write the notice again over any message that had replaced
    // it in the hint line.
    if (notice == unreadNoticeShown)
        return;

    if (notice.isNotEmpty())
        hintLabel.setText (notice, juce::dontSendNotification);
    else if (hintLabel.getText() == unreadNoticeShown)
        hintLabel.setText (shellTexts::hintLine(), juce::dontSendNotification);

    // Remembered even if the hint line now shows something else, so that the next tick compares
    // with the processor's state and not with the label.
    unreadNoticeShown = notice;
}

// A whole state the processor could not read, or the custom set of the one it restored;
// empty when it read everything.
juce::String OrvaneAudioProcessorEditor::unreadStateNotice()
{
    // An unreadable whole state takes precedence over an unreadable custom set, as there is room
    // for one notice.
    if (processor.hasUnreadHostState())
        return shellTexts::unreadStateNotice();

    if (processor.hasUnreadCustomHrtf())
        return shellTexts::unreadCustomHrtfNotice();

    return {};
}

void OrvaneAudioProcessorEditor::paint (juce::Graphics& g)
{
    paintRackPanel (g, getLocalBounds().toFloat());
}

void OrvaneAudioProcessorEditor::resized()
{
    settings.setSize (getWidth(), getHeight());
    const auto l = layoutEditor (getWidth(), getHeight());

    placeControls (l);
    // The fonts use the scale the layout worked out, so text and controls grow together: at 1.2
    // the captions are 13.8 pixels high and the hint 13.2.
    applyLabelFonts (l.scale);
}

void OrvaneAudioProcessorEditor::applyLabelFonts (float scale)
{
    for (auto* caption : captions())
        setFontIfChanged (*caption, labelFont (scale));

    setFontIfChanged (hintLabel, hintFont (scale));
}
} // namespace orvane
