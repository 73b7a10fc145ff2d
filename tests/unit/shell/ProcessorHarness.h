#pragma once

#include "hrtf/SharedPreparedSets.h"
#include "shell/PluginProcessor.h"
#include "support/SetRawParameter.h"

// A play head that reports what a test sets: position, 120 bpm, 4/4, playing or not.
struct ScriptedPlayHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setPpqPosition (ppq);
        info.setBpm (120.0);
        info.setTimeSignature (TimeSignature { 4, 4 });
        info.setIsPlaying (playing);
        return info;
    }

    double ppq = 0.0;
    bool playing = false;
};

// The processor driven block by block, with a left-to-right line as its path. With a
// constant input at ear level, the output pair tells the source's x.
struct PlayingProcessor
{
    explicit PlayingProcessor (double sampleRate = 48000.0, int samplesPerBlock = 480)
        : rate (sampleRate), blockSize (samplesPerBlock)
    {
        processor.setPlayHead (&head);
        processor.prepareToPlay (rate, blockSize);
        // As a host would, some time after loading: every set is ready when playing starts.
        orvane::SharedPreparedSets::ofProcess().waitForBackground();
        publish ({ { -1.0f, 0.0f, 0.0f, 0.0 }, { 1.0f, 0.0f, 0.0f, 1.0 } });
    }

    void publish (std::vector<orvane::MotionPoint> points, double anchorPpq = 0.0)
    {
        orvane::MotionPath path;
        path.anchorPpq = anchorPpq;
        path.points = std::move (points);
        path.rebuildGeometry();
        processor.publishPath (std::make_shared<const orvane::MotionPath> (path));
    }

    void setRaw (const char* id, float raw) { orvane::test::setRaw (processor, id, raw); }

    // One block of a constant input at the given position.
    void block (double ppq, bool playing = true, float input = 1.0f)
    {
        head.ppq = ppq;
        head.playing = playing;
        buffer.setSize (2, blockSize, false, false, true);
        for (int ch = 0; ch < 2; ++ch)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (ch), input, blockSize);
        processor.processBlock (buffer, midi);
    }

    double rate;
    int blockSize;
    orvane::OrvaneAudioProcessor processor;
    ScriptedPlayHead head;
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi;
};
