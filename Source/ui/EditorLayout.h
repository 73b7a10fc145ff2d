#pragma once

#include "DesignScale.h"

#include <juce_graphics/juce_graphics.h>

namespace orvane
{
// Where every control of the window goes at a given window size.
struct EditorLayout
{
    float scale = 1.0f; // designScale of the window's size

    // Header.
    juce::Rectangle<int> logo, presetBox, savePresetButton, undoButton, displayScaleBox, helpButton;
    // Control row.
    juce::Rectangle<int> workflowGroup, drawModeBox, sourceButton, lengthBox, triggerBox, loopButton,
        binauralButton, binauralMenuButton, replayButton, clearButton;
    // Slider row and hint.
    juce::Rectangle<int> smoothButton, smoothAmountLabel, smoothAmountSlider, dryWetLabel, dryWetSlider, hintLabel;
    // Main area.
    juce::Rectangle<int> heightLabel, heightSlider, canvas;
};

EditorLayout layoutEditor (int width, int height);
} // namespace orvane
