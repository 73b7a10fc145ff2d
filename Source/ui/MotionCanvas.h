#pragma once
// STUB until the canvas branch lands.
#include <juce_gui_basics/juce_gui_basics.h>
class OrvaneAudioProcessor;
class MotionCanvas : public juce::Component
{
public:
    explicit MotionCanvas (OrvaneAudioProcessor&) {}
    void undo() {}
    void clear() {}
};
