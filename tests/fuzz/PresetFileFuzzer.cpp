// Any bytes in a user preset file, chosen in the window's preset box (under Xvfb): the
// window loads it or warns, never crashes; every parameter and the audio that follows stay
// finite, the window paints, and the preset it then saves loads again.
#include "FuzzSupport.h"
#include "PlayingHead.h"
#include "presets/UserPresets.h"
#include "shell/PluginProcessor.h"
#include "ui/PluginEditor.h"

#include <X11/Xlib.h>

#include <cstdint>
#include <cstdlib>

namespace
{
namespace presets = orvane::UserPresets;

constexpr double rate = 48000.0;
constexpr int blockSize = 256;
constexpr int firstUserPresetId = 1000;

// Xvfb runs without a window manager, which makes some of JUCE's requests fail with
// harmless errors (BadAtom); Xlib's default handler would end the process for them.
int ignoreXError (Display*, XErrorEvent*) { return 0; }

struct Session
{
    Session()
    {
        XInitThreads();
        XSetErrorHandler (ignoreXError);
        // The presets live in a home of their own, never the user's.
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
        orvane::fuzz::startFramework();
        processor = new orvane::OrvaneAudioProcessor();
        processor->setPlayHead (&head);
        processor->prepareToPlay (rate, blockSize);
        editor = dynamic_cast<orvane::OrvaneAudioProcessorEditor*> (processor->createEditor());
        orvane::fuzz::require (editor != nullptr && presets::getUserPresetDirectory().createDirectory(),
                               "a window and a preset folder");
    }

    const juce::File home = juce::File::createTempFile ("orvane-preset-fuzz");
    orvane::test::PlayingHead head;
    orvane::OrvaneAudioProcessor* processor = nullptr;
    orvane::OrvaneAudioProcessorEditor* editor = nullptr;
};

Session& session()
{
    static auto* s = new Session();
    return *s;
}

juce::ComboBox* presetBox (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* box = dynamic_cast<juce::ComboBox*> (child); box != nullptr && box->indexOfItemId (firstUserPresetId) >= 0)
            return box;

        if (auto* found = presetBox (*child))
            return found;
    }

    return nullptr;
}

// A refused preset opens a warning: it is dismissed, as the user would.
void dismissWarnings()
{
    if (juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0)
        return;

    juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    auto& s = session();
    const auto folder = presets::getUserPresetDirectory();
    const auto preset = folder.getChildFile ("Fuzz.orvanepreset");
    const auto saved = folder.getChildFile ("Saved.orvanepreset");
    saved.deleteFile();
    preset.deleteFile();
    {
        juce::FileOutputStream out (preset);
        orvane::fuzz::require (out.openedOk() && out.write (data, size), "the preset file written");
    }

    // The only user preset, so the box's first user item.
    s.editor->refreshPresetMenu();
    auto* box = presetBox (*s.editor);
    orvane::fuzz::require (box != nullptr, "the preset listed in the window");
    box->setSelectedId (0, juce::dontSendNotification);
    box->setSelectedId (firstUserPresetId, juce::sendNotificationSync);
    dismissWarnings();

    for (auto* parameter : s.processor->getParameters())
        orvane::fuzz::require (std::isfinite (parameter->getValue()), "every parameter finite after a preset");

    orvane::fuzz::playSineBlocks (*s.processor, 2, blockSize, "finite output after a preset");
    s.editor->createComponentSnapshot (s.editor->getLocalBounds());

    // What the window saves now is a preset that loads.
    s.editor->saveUserPreset (saved);
    dismissWarnings();
    juce::MemoryBlock savedBytes, current;
    s.processor->getStateInformation (current);
    orvane::fuzz::require (presets::read (saved, savedBytes) && savedBytes == current, "the saved preset is the state");
    orvane::fuzz::require (s.processor->restoreState (savedBytes.getData(), (int) savedBytes.getSize()),
                           "a saved preset loads");
    return 0;
}
