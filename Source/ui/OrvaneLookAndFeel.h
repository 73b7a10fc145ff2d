#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// The dark rack style of the window's standard controls: bevelled buttons and toggles,
// the two halves of the binaural split control, combo boxes with a violet arrow and
// slim violet sliders. It keeps no state beyond its colour scheme.
//
// The binaural split control is recognised by component id: "binaural-hq" (a toggle whose
// second line is its "profileLabel" property) and "binaural-menu" (a text button whose
// outline lights up with its "binauralActive" property).
class OrvaneLookAndFeel : public juce::LookAndFeel_V4
{
public:
    OrvaneLookAndFeel();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isHighlighted, bool isDown) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool isHighlighted, bool isDown) override;
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height,
                           float sliderPos, float minSliderPos, float maxSliderPos,
                           juce::Slider::SliderStyle, juce::Slider&) override;

    static constexpr const char* binauralToggleId = "binaural-hq";
    static constexpr const char* binauralMenuId = "binaural-menu";
    static constexpr const char* profileLabelProperty = "profileLabel";
    static constexpr const char* binauralActiveProperty = "binauralActive";
};
} // namespace orvane
