#pragma once

#include "motion/BlockTransport.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace orvane
{
// Reads the play head once; missing values fall back to the previous position,
// 120 bpm, 4 beats per bar and "stopped".
BlockTransport readBlockTransport (juce::AudioPlayHead* playHead, double previousPpq);
} // namespace orvane
