/*
 * Calls ensureWindowAtoms before the editor's constructor runs, then returns the new plug-in
 * window.
 */
#include "EditorFactory.h"

#include "PluginEditor.h"
#include "WindowAtoms.h"

namespace orvane
{
juce::AudioProcessorEditor* createOrvaneEditor (WindowProcessor& processor)
{
    ensureWindowAtoms();
    return new OrvaneAudioProcessorEditor (processor);
}
} // namespace orvane
