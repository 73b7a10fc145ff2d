#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The X server's own pointer, put back where it was: a menu follows the real pointer, not
// events sent to its window alone.
class RealPointer
{
public:
    RealPointer();
    ~RealPointer();

    void moveTo (juce::Point<int> screen);

private:
    void* display;
    juce::Point<int> start;

    JUCE_DECLARE_NON_COPYABLE (RealPointer)
};
