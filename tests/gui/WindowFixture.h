#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

// Puts a component on the X display in a window of its own, as a host does with an editor.
class WindowTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (shown != nullptr)
            shown->removeFromDesktop();
        shown = nullptr;
    }

    void showOnDesktop (juce::Component& component)
    {
        shown = &component;
        component.addToDesktop (juce::ComponentPeer::windowIsTemporary);
        component.setVisible (true);
        settle();
    }

    // Runs the message loop so that asynchronous updates, timers and repaints happen.
    static void settle (int milliseconds = 60)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    // A test may show a component that dies before the fixture does; a safe pointer forgets it then.
    juce::Component::SafePointer<juce::Component> shown;
};
