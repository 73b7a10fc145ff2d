#pragma once

#include "WindowControls.h"

#include <juce_core/juce_core.h>

// The French explanations the window's controls show on hover.
namespace orvane::tooltips
{
// The latency the binaural renderer declares to the host, as the binaural toggle states it.
struct BinauralLatency
{
    int samples = 0;
    double sampleRate = 44100.0;
};

// Milliseconds with one decimal and a point ("2.0"); a rate below 1 Hz counts as 1 Hz.
juce::String latencyMilliseconds (BinauralLatency);

// The control's explanation, empty for a control without one; only the binaural toggle's
// depends on the latency.
juce::String textFor (Control, BinauralLatency = {});

// What each factory HRTF slot really holds: two slots are named after SADIE II but hold
// other measurements, so the library's explanation says so.
juce::String factoryHrtfContentSentence();
} // namespace orvane::tooltips
