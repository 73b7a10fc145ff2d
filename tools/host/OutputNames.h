#pragma once

#include <juce_core/juce_core.h>

namespace orvane::host
{
// What a run's outputs are, checked before any work: each refusal is a usage error
// (HostFailure, exit code 2) that names the output.

// A render is written as WAV: its name ends in .wav, in any case.
void checkAudioOutputName (const juce::File& output);

// A plot or a screenshot is a PNG picture: its name ends in .png, in any case.
void checkPictureOutputName (const juce::File& output);

// No output replaces one of the audio files the run reads, under any of its names (another
// spelling, a symbolic or a hard link): an existing output is compared as the file the
// system finds under each name.
void checkInputsKept (const juce::Array<juce::File>& outputs, const juce::Array<juce::File>& inputs);
} // namespace orvane::host
