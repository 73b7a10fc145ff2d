#pragma once

#include "WindowFixture.h"

#include "shell/PluginProcessor.h"
#include "ui/PluginEditor.h"
#include "ui/WindowControls.h"

// The plug-in's window opened on a processor of its own, with a lookup of its controls.
class EditorTest : public WindowTest
{
protected:
    void open()
    {
        editor.reset (static_cast<orvane::OrvaneAudioProcessorEditor*> (processor.createEditor()));
        showOnDesktop (*editor);
    }

    void close()
    {
        TearDown();
        editor.reset();
    }

    juce::ValueTree stateTree() { return processor.getParameterState().state; }

    // A control of the window, found by its row's component id.
    template <typename Type = juce::Component>
    Type* control (orvane::Control c)
    {
        return dynamic_cast<Type*> (editor->findChildWithID (orvane::rowOf (c).componentId));
    }

    float normalised (const char* id) { return processor.getParameterState().getParameter (id)->getValue(); }

    orvane::OrvaneAudioProcessor processor;
    std::unique_ptr<orvane::OrvaneAudioProcessorEditor> editor;
};
