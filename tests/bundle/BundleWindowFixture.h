#pragma once

#include "BundleFixture.h"
#include "XScreen.h"

#include <functional>

// The plug-in's window in a window of the host's, at the top-left of the X screen.
class BundleWindowTest : public BundleTest
{
protected:
    void TearDown() override;

    // Opens the window and waits until the plug-in's own window is on the screen.
    void openEditor();
    // Closes the window and waits until the host's window has left the screen.
    void closeEditor();
    // Lets the window work until the condition holds or the time is up (a checked build
    // on a busy machine is slow: deadlines are generous).
    static bool waitUntil (const std::function<bool()>& condition, int milliseconds);

    std::unique_ptr<juce::AudioProcessorEditor> editor;
    XScreen screen;
};
