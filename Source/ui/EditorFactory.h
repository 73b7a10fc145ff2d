#pragma once

#include "WindowProcessor.h"

namespace orvane
{
// The plug-in window for a processor, so that the processor is built without the
// window's other headers.
juce::AudioProcessorEditor* createOrvaneEditor (WindowProcessor& processor);
} // namespace orvane
