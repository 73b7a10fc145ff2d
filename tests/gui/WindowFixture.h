#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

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

    // Runs the message loop for a while, and at least until everything posted before has been
    // handled (a starved thread may get no turn in the while), so that asynchronous updates,
    // timers and repaints happen.
    static void settle (int milliseconds = 60)
    {
        const auto handled = std::make_shared<std::atomic<bool>> (false);
        juce::MessageManager::callAsync ([handled] { *handled = true; });
        const auto start = juce::Time::getMillisecondCounter();
        const auto elapsed = [start] { return (int) (juce::Time::getMillisecondCounter() - start); };
        while (elapsed() < milliseconds || (! *handled && elapsed() < 20000))
            juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }

    // Runs the message loop until the condition holds, for at most 30 s (a checked build on a
    // busy machine is slow); says whether it came to hold.
    static bool waitUntil (const std::function<bool()>& condition)
    {
        for (int waited = 0; waited < 30000; waited += 10)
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
