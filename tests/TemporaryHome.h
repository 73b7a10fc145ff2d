#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>

// HOME pointed at a fresh folder for as long as it lives: the user's presets stay untouched.
class TemporaryHome
{
public:
    TemporaryHome() : previous (juce::SystemStats::getEnvironmentVariable ("HOME", {}))
    {
        folder.getFile().createDirectory();
        setenv ("HOME", folder.getFile().getFullPathName().toRawUTF8(), 1);
    }
    ~TemporaryHome() { setenv ("HOME", previous.toRawUTF8(), 1); }
    TemporaryHome (const TemporaryHome&) = delete;
    TemporaryHome& operator= (const TemporaryHome&) = delete;

    juce::File presetFolder() const { return folder.getFile().getChildFile (".config/Kestrix/Orvane/Presets"); }

private:
    juce::TemporaryFile folder;
    juce::String previous;
};
