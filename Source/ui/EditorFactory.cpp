#include "EditorFactory.h"

#include "PluginEditor.h"
#include "WindowAtoms.h"

juce::AudioProcessorEditor* createOrvaneEditor (orvane::WindowProcessor& processor)
{
    orvane::ensureWindowAtoms();
    return new OrvaneAudioProcessorEditor (processor);
}
