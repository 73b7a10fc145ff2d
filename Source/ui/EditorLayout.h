#pragma once

#include "DesignScale.h"

#include <juce_graphics/juce_graphics.h>

namespace orvane
{
// Where every control of the window goes at a given window size.
struct EditorLayout
{
    float scale = 1.0f; // min (width / 1184, height / 800)

    // Header.
    juce::Rectangle<int> logo, presetBox, savePresetButton, undoButton, displayScaleBox, helpButton;
    // Control row.
    juce::Rectangle<int> workflowGroup, drawModeBox, sourceButton, lengthBox, triggerBox, loopButton,
        binauralButton, binauralMenuButton, replayButton, clearButton;
    // Slider row and hint.
    juce::Rectangle<int> smoothButton, smoothAmountLabel, smoothAmountSlider, dryWetLabel, dryWetSlider, hintLabel;
    // Main area.
    juce::Rectangle<int> heightLabel, heightSlider, canvas;

    float labelFontHeight() const noexcept { return 11.5f * scale; }
    float hintFontHeight() const noexcept { return 11.0f * scale; }
};

EditorLayout layoutEditor (int width, int height);
} // namespace orvane
