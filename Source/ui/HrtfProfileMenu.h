#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// What the HRTF library menu and the binaural split button show.
struct HrtfMenuState
{
    int selected = 0;            // the hrtfProfile value, 0..6
    juce::String customName;     // the imported set's name, empty when there is none
    bool importInProgress = false;
    bool importAllowed = true;   // transport stopped, not preparing, no import running
};

// Menu result ids: 1..7 select a set (id - 1), importItemId starts the SOFA import.
inline constexpr int importItemId = 1001;

juce::PopupMenu buildHrtfProfileMenu (const HrtfMenuState& state);

// The selected set of a raw hrtfProfile value: rounded, then clamped to 0..6.
int selectedHrtfProfile (float rawValue);

// "PRÉSÉL. · SADIE II - KU100 · LIB", "ACTIF · my_hrtf · SOFA"...
juce::String binauralSplitLabel (int selected, bool binauralOn, const juce::String& customName);
} // namespace orvane
