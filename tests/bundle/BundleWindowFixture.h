#pragma once

#include "BundleFixture.h"
#include "XScreen.h"

#include "PluginStateBytes.h"

#include <functional>

// How long a window test waits for an outcome: a checked build on two busy cores is slow.
constexpr int windowDeadlineMs = 20000;

// Lets the windows work until the condition holds or the time is up.
bool waitUntil (const std::function<bool()>& condition, int milliseconds = windowDeadlineMs);

// The plug-in's window in a window of the host's, at the top-left of the X screen.
class BundleWindowTest : public BundleTest
{
protected:
    void TearDown() override;

    // Opens the window and waits until the plug-in's own window is on the screen.
    void openEditor();
    // Closes the window and waits until the host's window has left the screen.
    void closeEditor();
    // The plug-in's own window while it is on the screen, else 0.
    Window pluginWindow() const;

    // A root attribute of the state the host would save now.
    juce::String saved (const char* attribute)
    {
        const auto xml = orvane::host::xmlFromPluginBytes (plugin->getPluginState());
        return xml != nullptr ? xml->getStringAttribute (attribute) : juce::String ("(no state)");
    }

    std::unique_ptr<juce::AudioProcessorEditor> editor;
    XScreen screen;
};
