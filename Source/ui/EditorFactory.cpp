#include "shell/EditorFactory.h"

#include "PluginEditor.h"

juce::AudioProcessorEditor* createOrvaneEditor (OrvaneAudioProcessor& processor)
{
    return new OrvaneAudioProcessorEditor (processor);
}
