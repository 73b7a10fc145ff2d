#pragma once

#include "WindowFixture.h"

#include "shell/PluginProcessor.h"
#include "ui/MotionCanvas.h"
#include "ui/PluginEditor.h"

// The plug-in's window opened on a processor of its own, with lookups of its controls.
class EditorTest : public WindowTest
{
protected:
    void open()
    {
        editor.reset (static_cast<OrvaneAudioProcessorEditor*> (processor.createEditor()));
        showOnDesktop (*editor);
    }

    void close()
    {
        TearDown();
        editor.reset();
    }

    juce::ValueTree stateTree() { return processor.getParameterState().state; }

    template <typename Type>
    Type* find (const std::function<bool (Type&)>& matches)
    {
        for (auto* child : editor->getChildren())
            if (auto* c = dynamic_cast<Type*> (child); c != nullptr && matches (*c))
                return c;
        return nullptr;
    }

    juce::Button* button (const juce::String& text)
    {
        return find<juce::Button> ([&] (juce::Button& b) { return b.getButtonText() == text; });
    }

    juce::ComboBox* comboWithItem (const juce::String& firstItem)
    {
        return find<juce::ComboBox> ([&] (juce::ComboBox& b) { return b.getItemText (0) == firstItem; });
    }

    juce::Label* label (const juce::String& text)
    {
        return find<juce::Label> ([&] (juce::Label& l) { return l.getText() == text; });
    }

    juce::Component* canvas()
    {
        return find<MotionCanvas> ([] (MotionCanvas&) { return true; });
    }

    float normalised (const char* id) { return processor.getParameterState().getParameter (id)->getValue(); }

    OrvaneAudioProcessor processor;
    std::unique_ptr<OrvaneAudioProcessorEditor> editor;
};
