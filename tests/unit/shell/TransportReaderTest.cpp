/*
 * Checks how readBlockTransport turns one block's play head report into position, tempo, bar
 * length and play state, and what it puts in for values the host leaves out. The position falls
 * back to the caller's second argument, the rest to 120 bpm, 4 beats per bar and stopped.
 * ScriptedPlayHead hands back its position field, which a test fills before the call or leaves
 * empty.
 */
#include "shell/TransportReader.h"

#include <gtest/gtest.h>

namespace
{
// A play head that reports only what a test gives it.
struct ScriptedPlayHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override { return position; }
    juce::Optional<PositionInfo> position;
};
} // namespace

TEST (BlockTransport, MissingHostInformationFallsBackToDefaults)
{
    using Info = juce::AudioPlayHead::PositionInfo;
    using Sig = juce::AudioPlayHead::TimeSignature;

    struct Case
    {
        const char* what;
        std::function<void (Info&)> fill;
        double ppq, bpm, beatsPerBar;
        bool playing;
    };

    // Bar length is in quarter notes, numerator * 4 / denominator: 6/8 gives 6 * 4 / 8 = 3. A
    // denominator of 0 counts as 1, so 3/0 gives 12. A tempo of 0.2 is raised to 1, not replaced
    // by 120. Rows expecting 3.25 got no position.
    const Case cases[] = {
        { "everything", [] (Info& i) { i.setPpqPosition (8.5); i.setBpm (90.0); i.setTimeSignature (Sig { 6, 8 }); i.setIsPlaying (true); }, 8.5, 90.0, 3.0, true },
        { "no position", [] (Info& i) { i.setBpm (90.0); i.setIsPlaying (true); }, 3.25, 90.0, 4.0, true },
        { "no tempo", [] (Info& i) { i.setPpqPosition (1.0); i.setIsPlaying (true); }, 1.0, 120.0, 4.0, true },
        { "tempo below 1", [] (Info& i) { i.setPpqPosition (1.0); i.setBpm (0.2); }, 1.0, 1.0, 4.0, false },
        { "no time signature", [] (Info& i) { i.setPpqPosition (2.0); i.setBpm (60.0); }, 2.0, 60.0, 4.0, false },
        { "denominator below 2", [] (Info& i) { i.setTimeSignature (Sig { 3, 0 }); }, 3.25, 120.0, 12.0, false },
        { "7/4", [] (Info& i) { i.setTimeSignature (Sig { 7, 4 }); }, 3.25, 120.0, 7.0, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ScriptedPlayHead head;
        Info info;
        c.fill (info);
        head.position = info;
        const auto t = orvane::readBlockTransport (&head, 3.25);

        EXPECT_EQ (t.ppq, c.ppq);
        EXPECT_EQ (t.bpm, c.bpm);
        EXPECT_EQ (t.beatsPerBar, c.beatsPerBar);
        EXPECT_EQ (t.playing, c.playing);
    }
}

TEST (BlockTransport, NoPlayHeadOrNoPositionMeansStoppedAtTheLastPosition)
{
    ScriptedPlayHead silent;

    // The casts give both entries one type, without which the braced list has no element type to
    // deduce.
    for (auto* head : { (juce::AudioPlayHead*) nullptr, (juce::AudioPlayHead*) &silent })
    {
        const auto t = orvane::readBlockTransport (head, 5.5);
        EXPECT_EQ (t.ppq, 5.5);
        EXPECT_EQ (t.bpm, 120.0);
        EXPECT_EQ (t.beatsPerBar, 4.0);
        EXPECT_FALSE (t.playing);
    }
}
