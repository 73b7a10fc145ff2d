#include "shell/RunningTransport.h"

#include <gtest/gtest.h>

namespace
{
using Info = juce::AudioPlayHead::PositionInfo;

// Reports a position only in the blocks a test chooses, as an LV2 host does.
struct IntermittentPlayHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override { return position; }
    juce::Optional<PositionInfo> position;
};

Info report (double ppq, double bpm, bool playing)
{
    Info info;
    info.setPpqPosition (ppq);
    info.setBpm (bpm);
    info.setIsPlaying (playing);
    return info;
}

// As Ardour reports it: the position in samples and the tempo, no beat.
Info reportInSamples (juce::int64 samples, double bpm, bool playing)
{
    Info info;
    info.setTimeInSamples (samples);
    info.setBpm (bpm);
    info.setIsPlaying (playing);
    return info;
}

constexpr double rate = 48000.0;
constexpr int block = 480; // 10 ms
} // namespace

TEST (RunningTransport, RunsOnFromTheLastReportUntilTheNextOne)
{
    orvane::RunningTransport transport (orvane::TransportSource::onChanges);
    IntermittentPlayHead head;

    // Reported once at 4 beats, playing at 120 bpm: 10 ms later it is 0.02 beats on.
    head.position = report (4.0, 120.0, true);
    EXPECT_DOUBLE_EQ (transport.read (&head, 0.0, rate, block).ppq, 4.0);

    head.position = {};
    for (int b = 1; b <= 50; ++b)
    {
        const auto t = transport.read (&head, 0.0, rate, block);
        ASSERT_TRUE (t.playing);
        ASSERT_NEAR (t.ppq, 4.0 + b * 0.02, 1.0e-9);
        ASSERT_EQ (t.bpm, 120.0);
    }

    // A jump and a new tempo, then a stop: each report wins over the running estimate.
    head.position = report (32.0, 60.0, true);
    EXPECT_DOUBLE_EQ (transport.read (&head, 0.0, rate, block).ppq, 32.0);
    head.position = {};
    EXPECT_NEAR (transport.read (&head, 0.0, rate, block).ppq, 32.01, 1.0e-9);

    head.position = report (40.0, 60.0, false);
    transport.read (&head, 0.0, rate, block);
    head.position = {};
    const auto stopped = transport.read (&head, 0.0, rate, block);
    EXPECT_FALSE (stopped.playing);
    EXPECT_DOUBLE_EQ (stopped.ppq, 40.0);
}

TEST (RunningTransport, WithoutABeatTheSamplePositionPlacesItAndTheBeatRunsOnAcrossTempoChanges)
{
    orvane::RunningTransport transport (orvane::TransportSource::onChanges);
    IntermittentPlayHead head;

    // Located at 3 s, 120 bpm: beat 6.
    head.position = reportInSamples (144000, 120.0, false);
    EXPECT_DOUBLE_EQ (transport.read (&head, 0.0, rate, block).ppq, 6.0);

    // Playing on, with a tempo change after 10 blocks: the beat keeps running, it does not
    // jump to samples x new tempo.
    juce::int64 sample = 144000;
    double expected = 6.0;
    for (int b = 0; b < 20; ++b)
    {
        const double bpm = b < 10 ? 120.0 : 60.0;
        head.position = reportInSamples (sample, bpm, true);
        ASSERT_NEAR (transport.read (&head, 0.0, rate, block).ppq, expected, 1.0e-9) << "block " << b;
        sample += block;
        expected += block * bpm / (60.0 * rate);
    }

    // A jump (not where the last block ended) places it from the samples again.
    head.position = reportInSamples (480000, 60.0, true);
    EXPECT_DOUBLE_EQ (transport.read (&head, 0.0, rate, block).ppq, 10.0);
}

TEST (RunningTransport, WithoutAnyReportOrForHostsThatReportEveryBlockItIsTheBlockReading)
{
    IntermittentPlayHead head;

    orvane::RunningTransport neverReported (orvane::TransportSource::onChanges);
    const auto before = neverReported.read (&head, 2.5, rate, block);
    EXPECT_FALSE (before.playing);
    EXPECT_EQ (before.ppq, 2.5);

    orvane::RunningTransport everyBlock (orvane::TransportSource::everyBlock);
    head.position = report (4.0, 120.0, true);
    everyBlock.read (&head, 0.0, rate, block);
    head.position = {};
    const auto missing = everyBlock.read (&head, 7.0, rate, block);
    EXPECT_FALSE (missing.playing);
    EXPECT_EQ (missing.ppq, 7.0);
}

TEST (RunningTransport, TheStandaloneAppRollsFromBeatZeroAt120Bpm)
{
    orvane::RunningTransport clock (orvane::transportSourceFor (juce::AudioProcessor::wrapperType_Standalone));

    // JUCE's player gives the sample count and nothing else.
    IntermittentPlayHead player;
    for (int b = 0; b < 100; ++b)
    {
        Info counted;
        counted.setTimeInSamples ((juce::int64) b * block);
        player.position = counted;
        const auto t = clock.read (b % 2 == 0 ? &player : nullptr, 0.0, rate, block);
        ASSERT_TRUE (t.playing);
        ASSERT_EQ (t.bpm, 120.0);
        ASSERT_EQ (t.beatsPerBar, 4.0);
        ASSERT_NEAR (t.ppq, b * 0.02, 1.0e-9);
    }

    EXPECT_EQ (orvane::transportSourceFor (juce::AudioProcessor::wrapperType_VST3), orvane::TransportSource::everyBlock);
    EXPECT_EQ (orvane::transportSourceFor (juce::AudioProcessor::wrapperType_LV2), orvane::TransportSource::onChanges);
}
