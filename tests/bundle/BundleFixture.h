#pragma once

#include "HostedPlugin.h"
#include "RenderJob.h"

#include <gtest/gtest.h>

// Loads the built Orvane bundle through JUCE's VST3 hosting for each test.
class BundleTest : public ::testing::Test
{
protected:
    void SetUp() override;

    static juce::File bundleFile();

    // Sets a parameter to a raw (unnormalised) value, as a host's automation would.
    void setRaw (const char* id, double raw);

    // Raw value of a parameter as the plug-in stores it in its own state.
    double storedValue (const juce::String& id);

    // Renders input through the plug-in with the given settings.
    juce::AudioBuffer<float> render (const juce::AudioBuffer<float>& input,
                                     const orvane::host::RenderSettings& settings = {});

    // Lets the plug-in's message-thread work (timers, async updates) run for a while.
    static void runMessageLoop (int milliseconds);

    std::unique_ptr<orvane::host::HostedPlugin> plugin;
};
