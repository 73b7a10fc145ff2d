// Any bytes a host hands back as the plug-in's state: loading them never crashes, the
// audio that follows stays finite, and what the plug-in then saves loads back to itself.
#include "FuzzSupport.h"
#include "shell/PluginProcessor.h"

#include <cstdint>

namespace
{
struct PlayingHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setPpqPosition (ppq);
        info.setBpm (120.0);
        info.setIsPlaying (true);
        return info;
    }

    double ppq = 0.0;
};

constexpr double rate = 48000.0;
constexpr int blockSize = 256;

OrvaneAudioProcessor& processor()
{
    static PlayingHead head;
    static auto* instance = [] {
        orvane::fuzz::startFramework();
        auto* p = new OrvaneAudioProcessor();
        p->setPlayHead (&head);
        p->prepareToPlay (rate, blockSize);
        return p;
    }();
    return *instance;
}

void playBlocks (OrvaneAudioProcessor& p)
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;

    for (int b = 0; b < 4; ++b)
    {
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (ch, i, 0.5f * (float) std::sin (0.05 * (b * blockSize + i + ch)));

        p.processBlock (buffer, midi);
        orvane::fuzz::require (orvane::fuzz::finiteAndBounded (buffer), "finite output after a state load");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    auto& p = processor();
    p.setStateInformation (data, (int) std::min (size, (std::size_t) INT32_MAX));
    playBlocks (p);

    juce::MemoryBlock saved, savedAgain;
    p.getStateInformation (saved);
    p.setStateInformation (saved.getData(), (int) saved.getSize());
    p.getStateInformation (savedAgain);
    orvane::fuzz::require (saved == savedAgain, "a saved state loads back to the same state");
    return 0;
}
