#pragma once
// STUB
#include <juce_gui_basics/juce_gui_basics.h>
class OrvaneLogo : public juce::Component {};
