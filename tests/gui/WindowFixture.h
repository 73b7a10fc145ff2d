#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <functional>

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

    // Runs the message loop until the condition holds, for at most 5 s (a checked build on a
    // busy machine is slow); says whether it came to hold.
    static bool waitUntil (const std::function<bool()>& condition)
    {
        for (int waited = 0; waited < 5000; waited += 10)
        {
            if (condition())
                return true;
            settle (10);
        }
        return condition();
    }

    // A test may show a component that dies before the fixture does; a safe pointer forgets it then.
    juce::Component::SafePointer<juce::Component> shown;
};
