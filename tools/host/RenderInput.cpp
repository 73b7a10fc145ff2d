/*
 * Supplies a render with input one block at a time, from either a WAV reader or a signal generator
 * behind the same interface. Each source owns what it reads from and moves forward with every
 * call, so blocks must be requested in order and cannot be read again.
 */
#include "RenderInput.h"

namespace orvane::host
{
namespace
{
class WavFileInput final : public RenderInput
{
public:
    // The base class is initialised before the members, so r is still valid when its channel count
    // and length are read.
    explicit WavFileInput (std::unique_ptr<juce::AudioFormatReader> r)
        : RenderInput ((int) r->numChannels, r->lengthInSamples), reader (std::move (r))
    {
    }

    void readNext (juce::AudioBuffer<float>& block, int numSamples) override
    {
        // With 1000 samples in the file and position 768, a request for 512 reads 232 and clears
        // the other 280. Position then becomes 1280, so the next call clamps a negative remainder
        // to 0 and returns pure silence.
        const int available = (int) std::clamp<juce::int64> (getLengthInSamples() - position, 0, numSamples);
        reader->read (&block, 0, available, position, true, true);
        for (int ch = 0; ch < block.getNumChannels(); ++ch)
            block.clear (ch, available, numSamples - available);
        position += numSamples;
    }

private:
    std::unique_ptr<juce::AudioFormatReader> reader;
    juce::int64 position = 0;
};

class SignalInput final : public RenderInput
{
public:
    SignalInput (std::unique_ptr<GeneratedSignal> s, int channels)
        : RenderInput (channels, s->getLengthInSamples()), signal (std::move (s))
    {
    }

    void readNext (juce::AudioBuffer<float>& block, int numSamples) override
    {
        // The signal is generated once and copied, so the channels are identical and the generator
        // advances only once per block.
        signal->generate (block.getWritePointer (0), numSamples);
        for (int ch = 1; ch < getNumChannels(); ++ch)
            block.copyFrom (ch, 0, block, 0, 0, numSamples);
    }

private:
    std::unique_ptr<GeneratedSignal> signal;
};
} // namespace

std::unique_ptr<RenderInput> RenderInput::fromWavFile (std::unique_ptr<juce::AudioFormatReader> reader)
{
    return std::make_unique<WavFileInput> (std::move (reader));
}

std::unique_ptr<RenderInput> RenderInput::fromSignal (std::unique_ptr<GeneratedSignal> signal, int numChannels)
{
    return std::make_unique<SignalInput> (std::move (signal), numChannels);
}
} // namespace orvane::host
