#pragma once

#include "render/OutputMode.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>

namespace orvane
{
class WindowProcessor;

// What the HRTF library menu and the binaural split button show.
struct HrtfMenuState
{
    int selected = 0;             // the hrtfProfile value
    juce::String customName;      // the imported set's name, empty when there is none
    bool customInstalled = false; // a custom set is stored, whatever its name
    bool importInProgress = false;
    bool importAllowed = true;    // transport stopped, not preparing, no import running
    bool alignedInterpolation = false;
};

// The menu's state for the processor as it is now, with the selected set given.
HrtfMenuState hrtfMenuStateOf (WindowProcessor& processor, int selected);

// Menu result ids: choice index + 1 selects a set, importItemId starts the SOFA import,
// alignedInterpolationItemId switches the aligned interpolation.
inline constexpr int importItemId = 1001;
inline constexpr int alignedInterpolationItemId = 1002;

// "ALIGNED INTERPOLATION", and its explanation shown on hover while AIDE is on.
juce::String alignedInterpolationCaption();
juce::String alignedInterpolationExplanation();

// The explanations of the library's items, by the captions the menu shows.
std::map<juce::String, juce::String> hrtfLibraryExplanations();

juce::PopupMenu buildHrtfProfileMenu (const HrtfMenuState& state);

// The set a menu result selects, or -1 when the result selects none.
int hrtfProfileOfMenuResult (int result);

// The selected set of a raw hrtfProfile value: rounded, then clamped to the choices.
int selectedHrtfProfile (float rawValue);

// "PRÉSÉL. · SADIE II - KU100 · LIB", "ACTIF · my_hrtf · SOFA"...
juce::String binauralSplitLabel (int selected, OutputMode mode, const juce::String& customName);
} // namespace orvane
