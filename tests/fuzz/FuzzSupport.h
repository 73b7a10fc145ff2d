#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What the fuzz targets share: the framework started once, and a failed property
// reported as a crash, which libFuzzer keeps as a finding.
namespace orvane::fuzz
{
// Never shut down: the framework's own statics would be destroyed before it at exit.
inline void startFramework()
{
    [[maybe_unused]] static const auto* framework = new juce::ScopedJuceInitialiser_GUI();
}

inline void require (bool property, const char* what)
{
    if (! property)
    {
        std::fprintf (stderr, "property failed: %s\n", what);
        std::abort();
    }
}

// Every sample finite and no louder than +100 dBFS.
inline bool finiteAndBounded (const juce::AudioBuffer<float>& buffer)
{
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! (std::abs (buffer.getSample (ch, i)) <= 1.0e5f))
                return false;

    return true;
}

// Plays a few blocks of a stereo sine; the output must stay usable whatever was loaded.
inline void playSineBlocks (juce::AudioProcessor& processor, int blocks, int blockSize, const char* what)
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;

    for (int b = 0; b < blocks; ++b)
    {
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (ch, i, 0.5f * (float) std::sin (0.05 * (b * blockSize + i + ch)));

        processor.processBlock (buffer, midi);
        require (finiteAndBounded (buffer), what);
    }
}
} // namespace orvane::fuzz

// libFuzzer's entry point, defined by each target.
extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size);
