#include "shell/EditorFactory.h"

#include "PluginEditor.h"
#include "WindowAtoms.h"

juce::AudioProcessorEditor* createOrvaneEditor (OrvaneAudioProcessor& processor)
{
    orvane::ensureWindowAtoms();
    return new OrvaneAudioProcessorEditor (processor);
}
