#pragma once
// STUB until the look branch lands.
#include <juce_gui_basics/juce_gui_basics.h>
class OrvaneLookAndFeel : public juce::LookAndFeel_V4 {};
