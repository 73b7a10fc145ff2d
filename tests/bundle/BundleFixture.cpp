/*
 * Gives each test a freshly loaded plug-in and the helpers to drive it. Values go in through the
 * host-side parameter and come back out of the saved state's XML, so a test sees what the plug-in
 * kept, not what the host sent. The parameter, state and render helpers all need the plugin that
 * SetUp loads.
 */
#include "BundleFixture.h"

#include "PluginStateBytes.h"

void BundleTest::SetUp()
{
    juce::String error;
    plugin = orvane::host::HostedPlugin::load (bundleFile(), 48000.0, 512, error);
    ASSERT_NE (plugin, nullptr) << error;
}

// The built bundle, or an installed copy named by ORVANE_TEST_BUNDLE (the install test).
juce::File BundleTest::bundleFile()
{
    const auto installed = juce::SystemStats::getEnvironmentVariable ("ORVANE_TEST_BUNDLE", {});
    return juce::File (installed.isNotEmpty() ? installed : juce::String (ORVANE_TEST_BUNDLE));
}

void BundleTest::setRaw (const char* id, double raw)
{
    const auto* p = plugin->findParameter (id);
    ASSERT_NE (p, nullptr) << id;
    float normalised = 0;
    ASSERT_TRUE (plugin->normalisedFromRaw (*p, raw, normalised)) << id << " = " << raw;
    plugin->setNormalised (*p, normalised);
}

double BundleTest::storedValue (const juce::String& id)
{
    const auto xml = orvane::host::xmlFromPluginBytes (plugin->getPluginState());

    // NaN equals no expected value, so missing state or an unknown id fails the caller's
    // comparison instead of passing as 0.
    if (xml == nullptr)
        return std::numeric_limits<double>::quiet_NaN();

    for (auto* child : xml->getChildWithTagNameIterator ("PARAM"))
        if (child->getStringAttribute ("id") == id)
            return child->getDoubleAttribute ("value");

    return std::numeric_limits<double>::quiet_NaN();
}

juce::AudioBuffer<float> BundleTest::render (const juce::AudioBuffer<float>& input,
                                             const orvane::host::RenderSettings& settings)
{
    orvane::host::RenderJob job (*plugin, settings);
    juce::String error;

    if (! job.prepare (input.getNumChannels(), error))
    {
        // A fatal ASSERT can't be used in a function that returns a value, so the failure is
        // recorded and the caller gets an empty buffer.
        ADD_FAILURE() << error;
        return {};
    }

    return job.renderAll (input);
}

void BundleTest::runMessageLoop (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}
