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
    helpButton // stays last: controlCount counts up to it
};

inline constexpr int controlCount = (int) Control::helpButton + 1;

// Every control that explains itself, in the order the editor sets them: the enum's order.
inline constexpr std::array<Control, controlCount> allControls = [] {
    std::array<Control, controlCount> controls {};
    for (int i = 0; i < controlCount; ++i)
        controls[(size_t) i] = (Control) i;
    return controls;
}();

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
} // namespace tooltips
