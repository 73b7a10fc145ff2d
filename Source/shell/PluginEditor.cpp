/*
 * Shows a resizable window with the processor's name, upper-cased and centred on a dark
 * background.
 */
#include "PluginEditor.h"

#include "PluginProcessor.h"

OrvaneAudioProcessorEditor::OrvaneAudioProcessorEditor (OrvaneAudioProcessor& p)
    : AudioProcessorEditor (p), processor (p)
{
    setResizable (true, true);
    // JUCE expects an editor to have its size by the end of construction.
    setSize (1184, 800);
}

void OrvaneAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff0d0d0f));
    g.setColour (juce::Colour (0xffeae7e0));
    g.setFont (juce::Font (28.0f, juce::Font::bold));
    g.drawText (processor.getName().toUpperCase(), getLocalBounds(), juce::Justification::centred);
}
