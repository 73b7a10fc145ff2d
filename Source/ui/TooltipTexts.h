#pragma once

#include <juce_core/juce_core.h>

#include <array>

// The French explanations the window's controls show on hover, looked up by control.
namespace tooltips
{
enum class Control
{
    drawModeBox,
    lengthBox,
    triggerBox,
    sourceButton,
    loopButton,
    smoothButton,
    smoothAmountSlider,
    smoothAmountLabel,
    heightSlider,
    heightLabel,
    binauralButton,
    binauralMenuButton,
    dryWetSlider,
    dryWetLabel,
    displayScaleBox,
    presetBox,
    savePresetButton,
    undoButton,
    clearButton,
    replayButton,
    canvas,
    helpButton
};

// Every control that explains itself, in the order the editor sets them.
inline constexpr std::array<Control, 22> allControls {
    Control::drawModeBox, Control::lengthBox, Control::triggerBox, Control::sourceButton,
    Control::loopButton, Control::smoothButton, Control::smoothAmountSlider, Control::smoothAmountLabel,
    Control::heightSlider, Control::heightLabel, Control::binauralButton, Control::binauralMenuButton,
    Control::dryWetSlider, Control::dryWetLabel, Control::displayScaleBox, Control::presetBox,
    Control::savePresetButton, Control::undoButton, Control::clearButton, Control::replayButton,
    Control::canvas, Control::helpButton
};

// The latency the binaural renderer declares to the host, as the binaural toggle states it.
struct BinauralLatency
{
    int samples = 0;
    double sampleRate = 44100.0;
};

// Milliseconds with one decimal and a point ("2.0"); a rate below 1 Hz counts as 1 Hz.
juce::String latencyMilliseconds (BinauralLatency);

// The control's explanation; only the binaural toggle's depends on the latency.
juce::String textFor (Control, BinauralLatency = {});

// What each factory HRTF slot really holds: two slots are named after SADIE II but hold
// other measurements, so the library's explanation says so.
juce::String factoryHrtfContentSentence();

// What the selected factory slot (an hrtfProfile choice index) really holds, for the
// binaural toggle; empty for the custom set.
juce::String selectedSlotSentence (int profile);
} // namespace tooltips
