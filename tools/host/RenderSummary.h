#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace orvane::host
{
// What a user wants to know after a render, measured on the written audio.
struct RenderSummary
{
    struct Level
    {
        float peakDb = 0.0f;  // dBFS; -inf for silence
        float rmsDb = 0.0f;
    };

    double seconds = 0.0;       // length of the written audio
    double sampleRate = 0.0;
    int inputChannels = 0;
    int latencySamples = 0;
    bool latencyCompensated = false;
    bool passedThrough = false; // every output channel equals its input channel, sample for sample
    bool noMotion = false;      // the plug-in had no path to play
    std::vector<Level> channels;
    double realTimeFactor = 0.0; // audio seconds rendered per second of wall time

    // Peak and RMS per channel gathered block by block, each sample in turn: the same
    // figures whatever the blocks.
    class Meter
    {
    public:
        explicit Meter (int numChannels);
        void add (const juce::AudioBuffer<float>& block, int numSamples);
        RenderSummary summary (double sampleRate, double renderWallSeconds) const;

    private:
        std::vector<double> peaks, sumsOfSquares;
        juce::int64 samples = 0;
    };

    static RenderSummary measure (const juce::AudioBuffer<float>& output, double sampleRate,
                                  double renderWallSeconds);

    // One line: duration, rate, channels, latency, peak and RMS per channel, speed.
    juce::String describe() const;

    // Integer samples cannot hold peaks above full scale: a line that says so, or nothing.
    juce::String clippingWarning (int bitsPerSample) const;
};
} // namespace orvane::host
