#include "EditorFixture.h"
#include "TemporaryHome.h"

namespace
{
class EditorSettingsTest : public EditorTest
{
protected:
    // The root of the state the host would save now.
    std::unique_ptr<juce::XmlElement> savedState()
    {
        juce::MemoryBlock bytes;
        processor.getStateInformation (bytes);
        return juce::AudioProcessor::getXmlFromBinary (bytes.getData(), (int) bytes.getSize());
    }

    void restoreByHost()
    {
        juce::MemoryBlock bytes;
        processor.getStateInformation (bytes);
        processor.setStateInformation (bytes.getData(), (int) bytes.getSize());
    }

    // The project's current state kept as the only user preset, for the window to list.
    void keepStateAsPreset()
    {
        juce::MemoryBlock bytes;
        processor.getStateInformation (bytes);
        const auto folder = orvane::OrvaneAudioProcessorEditor::getUserPresetDirectory();
        ASSERT_TRUE (folder.createDirectory());
        ASSERT_TRUE (folder.getChildFile ("Projet.orvanepreset").replaceWithData (bytes.getData(), bytes.getSize()));
    }

    const TemporaryHome home;
};
} // namespace

// Whatever replaced the state while the window was open, the window's later changes are
// in the state saved next.
TEST_F (EditorSettingsTest, SettingsChangedAfterARestoreAreSaved)
{
    struct Case { const char* what; std::function<void()> restore; };
    const Case cases[] = {
        { "restored by the host", [this] { restoreByHost(); } },
        { "preset loaded from the window", [this] {
              control<juce::ComboBox> (orvane::Control::presetBox)->setSelectedId (1000, juce::sendNotificationSync); // the first user preset
          } },
    };

    keepStateAsPreset();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        open();
        c.restore();

        editor->setSize (1300, 880);
        control<juce::Button> (orvane::Control::helpButton)->triggerClick();
        settle();
        auto saved = savedState();
        ASSERT_NE (saved, nullptr);
        EXPECT_EQ (saved->getIntAttribute ("editorWidth"), 1300);
        EXPECT_EQ (saved->getIntAttribute ("editorHeight"), 880);
        EXPECT_EQ (saved->getStringAttribute ("tooltipsEnabled"), "0");

        control<juce::ComboBox> (orvane::Control::displayScaleBox)->setSelectedId (2, juce::sendNotificationSync);
        saved = savedState();
        EXPECT_EQ (saved->getIntAttribute ("displayScale"), 120);
        EXPECT_EQ (saved->getIntAttribute ("editorWidth"), 1421);
        EXPECT_EQ (saved->getIntAttribute ("editorHeight"), 960);
        close();

        // The next case opens with no stored settings, as the preset holds none.
        stateTree().removeAllProperties (nullptr);
    }
}
