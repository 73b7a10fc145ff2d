#include "PluginEditor.h"

using tooltips::Control;

juce::SettableTooltipClient& OrvaneAudioProcessorEditor::tooltipTarget (Control control)
{
    switch (control)
    {
        case Control::drawModeBox: return drawModeBox;
        case Control::lengthBox: return lengthBox;
        case Control::triggerBox: return triggerBox;
        case Control::sourceButton: return sourceButton;
        case Control::loopButton: return loopButton;
        case Control::smoothButton: return smoothButton;
        case Control::smoothAmountSlider: return smoothAmountSlider;
        case Control::smoothAmountLabel: return smoothAmountLabel;
        case Control::heightSlider: return heightSlider;
        case Control::heightLabel: return heightLabel;
        case Control::binauralButton: return binauralButton;
        case Control::binauralMenuButton: return binauralMenuButton;
        case Control::dryWetSlider: return dryWetSlider;
        case Control::dryWetLabel: return dryWetLabel;
        case Control::displayScaleBox: return displayScaleBox;
        case Control::presetBox: return presetBox;
        case Control::savePresetButton: return savePresetButton;
        case Control::undoButton: return undoButton;
        case Control::clearButton: return clearButton;
        case Control::replayButton: return replayButton;
        case Control::canvas: return canvas;
        case Control::helpButton: break;
    }

    return helpButton;
}

void OrvaneAudioProcessorEditor::updateTooltips()
{
    const bool enabled = helpButton.getToggleState();

    for (const auto control : tooltips::allControls)
    {
        const auto text = control == Control::binauralButton ? binauralTooltip() : tooltips::textFor (control);
        tooltipTarget (control).setTooltip (enabled ? text : juce::String());
    }
}

// The latency of the prepared sets at the host rate, as it is when the texts are set.
juce::String OrvaneAudioProcessorEditor::binauralTooltip() const
{
    const tooltips::BinauralLatency latency { processor.getBinauralLatency(), processor.getCurrentSampleRate() };
    return tooltips::textFor (Control::binauralButton, latency);
}
