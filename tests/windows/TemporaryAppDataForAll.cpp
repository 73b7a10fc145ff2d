#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

namespace
{
// Windows finds the user's application data through the shell, not through an environment
// variable a test could point elsewhere: the tests set the user's Kestrix folder (presets,
// the head tracker's settings, which could turn the head) aside for the run and put it back.
class TemporaryAppDataForAll : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (kestrix.exists())
            kestrix.moveFileTo (setAside);
    }

    void TearDown() override
    {
        kestrix.deleteRecursively();

        if (setAside.exists())
            setAside.moveFileTo (kestrix);
    }

private:
    const juce::File kestrix = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                                   .getChildFile ("Kestrix");
    const juce::File setAside = kestrix.getSiblingFile ("Kestrix.set-aside-by-orvane-tests");
};

[[maybe_unused]] const auto* const registered = ::testing::AddGlobalTestEnvironment (new TemporaryAppDataForAll);
} // namespace
