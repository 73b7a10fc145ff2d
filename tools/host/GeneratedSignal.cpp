/*
 * Parses a signal description and computes its samples one by one. create() checks the length and
 * the frequencies before an object exists, so sampleAt() works on values already accepted.
 * generate() carries a running position across calls, which places the tones in time and keeps the
 * noise drawn in order.
 */
#include "GeneratedSignal.h"

namespace orvane::host
{
namespace
{
bool positiveFrequency (const juce::String& text, double sampleRate, double& value)
{
    // getDoubleValue() would read the leading number of "440Hz" and ignore the rest, so other
    // characters are refused first.
    if (! text.containsOnly ("0123456789.eE+-") || text.isEmpty())
        return false;

    value = text.getDoubleValue();
    // Half the sample rate itself is refused: at 48000 Hz, 24000 fails.
    return std::isfinite (value) && value > 0.0 && value < sampleRate * 0.5;
}
} // namespace

std::unique_ptr<GeneratedSignal> GeneratedSignal::create (const juce::String& description, double sampleRate,
                                                          juce::int64 numSamples, float amplitude, juce::String& error)
{
    if (numSamples <= 0 || numSamples > std::numeric_limits<int>::max())
    {
        error = "signal length must be positive";
        return nullptr;
    }

    const auto parts = juce::StringArray::fromTokens (description, ":", "");
    const auto kind = parts[0].toLowerCase();
    double f0 = 0, f1 = 0;
    // f0 and f1 are captured by reference: positiveFrequency() fills them before make() hands them
    // to the private constructor.
    const auto make = [&] (Kind k) { return std::unique_ptr<GeneratedSignal> (new GeneratedSignal (k, sampleRate, numSamples, amplitude, f0, f1)); };

    if (kind == "sine" && parts.size() == 2)
    {
        if (positiveFrequency (parts[1], sampleRate, f0))
            return make (Kind::sine);
        error = "bad sine frequency: " + parts[1];
        return nullptr;
    }

    if (kind == "sweep" && parts.size() == 3)
    {
        if (positiveFrequency (parts[1], sampleRate, f0) && positiveFrequency (parts[2], sampleRate, f1))
            return make (Kind::sweep);
        error = "bad sweep frequencies: " + description;
        return nullptr;
    }

    if (parts.size() == 1 && (kind == "noise" || kind == "impulse" || kind == "silence"))
        return make (kind == "noise" ? Kind::noise : kind == "impulse" ? Kind::impulse : Kind::silence);

    error = "unknown signal '" + description + "' (sine:FREQ, sweep:F0:F1, noise, impulse, silence)";
    return nullptr;
}

GeneratedSignal::GeneratedSignal (Kind k, double rate, juce::int64 numSamples, float a, double lowFrequency, double highFrequency)
    : kind (k), sampleRate (rate), length (numSamples), amplitude (a), f0 (lowFrequency), f1 (highFrequency),
      duration ((double) numSamples / rate), sweepLog (kind == Kind::sweep ? std::log (f1 / f0) : 0.0)
{
}

float GeneratedSignal::sampleAt (juce::int64 index)
{
    const auto i = (double) index;
    switch (kind)
    {
        case Kind::sine:
            return amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * f0 * i / sampleRate);
        case Kind::sweep:
        {
            const double t = i / sampleRate;
            // The integral of a frequency rising as f0 * (f1 / f0)^(t / duration), so the phase
            // runs on without jumps; sweep:100:10000 passes 1000 Hz halfway.
            const double phase = juce::MathConstants<double>::twoPi * f0 * duration / sweepLog * (std::exp (t / duration * sweepLog) - 1.0);
            return amplitude * (float) std::sin (phase);
        }
        case Kind::noise:
            // Each call draws the next number, so the noise depends on generate() asking for every
            // index once and in order.
            return amplitude * (2.0f * random.nextFloat() - 1.0f);
        case Kind::impulse:
            return index == 0 ? 1.0f : 0.0f;
        case Kind::silence:
            break;
    }
    return 0.0f;
}

void GeneratedSignal::generate (float* out, int numSamples)
{
    // position outlives the call: the next block goes on where this one ended.
    for (int i = 0; i < numSamples; ++i, ++position)
        out[i] = position < length ? sampleAt (position) : 0.0f;
}
} // namespace orvane::host
