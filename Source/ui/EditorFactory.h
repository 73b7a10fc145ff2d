#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class OrvaneAudioProcessor;

// The plug-in window for a processor. Defined by the window's library, so that the
// processor is built without the window's headers.
juce::AudioProcessorEditor* createOrvaneEditor (OrvaneAudioProcessor& processor);
