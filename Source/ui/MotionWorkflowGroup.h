#pragma once
// STUB
#include <juce_gui_basics/juce_gui_basics.h>
class MotionWorkflowGroup : public juce::Component {};
