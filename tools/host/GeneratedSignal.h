#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace orvane::host
{
// A test signal made block by block: "sine:FREQ", "sweep:F0:F1" (logarithmic), "noise"
// (white, seeded), "impulse" (one sample at full scale) or "silence". The samples are the
// same whatever the blocks they are asked for in.
class GeneratedSignal
{
public:
    // Null when the description or the length is refused, and the error says why.
    static std::unique_ptr<GeneratedSignal> create (const juce::String& description, double sampleRate,
                                                    juce::int64 numSamples, float amplitude, juce::String& error);

    juce::int64 getLengthInSamples() const { return length; }

    // The next numSamples samples; silence past the end.
    void generate (float* out, int numSamples);

private:
    enum class Kind { sine, sweep, noise, impulse, silence };

    GeneratedSignal (Kind kind, double sampleRate, juce::int64 numSamples, float amplitude, double f0, double f1);
    float sampleAt (juce::int64 index);

    Kind kind;
    double sampleRate;
    juce::int64 length;
    float amplitude;
    double f0, f1;
    double duration, sweepLog; // a sweep's length in seconds and log (f1 / f0)
    juce::Random random { 1234 };
    juce::int64 position = 0;
};
} // namespace orvane::host
