#include "PluginEditor.h"

namespace orvane
{
void OrvaneAudioProcessorEditor::updateTooltips()
{
    const bool enabled = helpButton.getToggleState();

    for (const auto& row : windowControls)
    {
        if (row.explanation == nullptr)
            continue;

        if (auto* client = dynamic_cast<juce::SettableTooltipClient*> (&component (row.control)))
        {
            const auto text = row.control == Control::binauralButton ? binauralTooltip() : tooltips::textFor (row.control);
            client->setTooltip (enabled ? text : juce::String());
        }
    }
}

// The latency of the prepared sets at the host rate, as it is when the texts are set.
juce::String OrvaneAudioProcessorEditor::binauralTooltip() const
{
    const tooltips::BinauralLatency latency { processor.getBinauralLatency(), processor.getCurrentSampleRate() };
    return tooltips::textFor (Control::binauralButton, latency);
}
} // namespace orvane
