#include "EditorFactory.h"

#include "PluginEditor.h"
#include "WindowAtoms.h"

namespace orvane
{
juce::AudioProcessorEditor* createOrvaneEditor (orvane::WindowProcessor& processor)
{
    orvane::ensureWindowAtoms();
    return new OrvaneAudioProcessorEditor (processor);
}
} // namespace orvane
