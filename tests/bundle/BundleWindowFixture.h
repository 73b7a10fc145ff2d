#pragma once

#include "BundleFixture.h"

#include "PluginStateBytes.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <functional>

// The plug-in's window in a window of the host's, at the top-left of the X screen.
class BundleWindowTest : public BundleTest
{
protected:
    void TearDown() override
    {
        if (editor != nullptr)
        {
            // Let the host side's queued resize calls run before its window goes.
            runMessageLoop (200);
            editor->removeFromDesktop();
            runMessageLoop (50);
            editor.reset();
            runMessageLoop (50);
        }
        BundleTest::TearDown();
    }

    void openEditor()
    {
        editor.reset (plugin->instance().createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        editor->setTopLeftPosition (0, 0);
        editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        editor->setVisible (true);
        runMessageLoop (300);
    }

    // A root attribute of the state the host would save now.
    juce::String saved (const char* attribute)
    {
        const auto xml = orvanehost::xmlFromPluginBytes (plugin->getPluginState());
        return xml != nullptr ? xml->getStringAttribute (attribute) : juce::String ("(no state)");
    }

    // Lets the window work until the condition holds or 5 s have passed.
    static bool waitUntil (const std::function<bool()>& condition)
    {
        for (int waited = 0; waited < 5000 && ! condition(); waited += 50)
            runMessageLoop (50);
        return condition();
    }

    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

// Mouse events through the X server, where the screen shows the window.
class ScreenMouse
{
public:
    ScreenMouse() : display (XOpenDisplay (nullptr)) {}
    ~ScreenMouse() { if (display != nullptr) XCloseDisplay (display); }

    bool isAvailable() const
    {
        int event = 0, error = 0, major = 0, minor = 0;
        return display != nullptr && XTestQueryExtension (display, &event, &error, &major, &minor);
    }

    void moveTo (int x, int y)
    {
        XTestFakeMotionEvent (display, -1, x, y, CurrentTime);
        letWindowReact (80);
    }

    // Button 1 is the left one; X reports a wheel notch up as a press of button 4.
    void button (unsigned int which, bool down)
    {
        XTestFakeButtonEvent (display, which, down ? True : False, CurrentTime);
        letWindowReact (30);
    }

    void click (int x, int y)
    {
        moveTo (x, y);
        button (1, true);
        button (1, false);
    }

    void wheelUp()
    {
        button (4, true);
        button (4, false);
    }

private:
    void letWindowReact (int milliseconds)
    {
        XFlush (display);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    Display* display;
};
