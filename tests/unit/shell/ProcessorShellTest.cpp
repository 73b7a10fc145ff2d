/*
 * Checks the processor's dealings with its host without processing any audio: the bus layouts it
 * accepts, and when dragging the source in the editor becomes automation. A drag is a begin, set
 * and end sequence. The position reaches the editor link in every case tested, but the x, y and z
 * parameters change only in live draw, while playing and with the caller's permission.
 */
#include "parameters/Parameters.h"
#include "shell/PluginProcessor.h"
#include "support/SetRawParameter.h"

#include <gtest/gtest.h>

namespace
{
using Set = juce::AudioChannelSet;

juce::AudioProcessor::BusesLayout layoutOf (std::initializer_list<Set> inputs, Set output)
{
    juce::AudioProcessor::BusesLayout layout;
    for (auto in : inputs)
        layout.inputBuses.add (in);
    layout.outputBuses.add (output);
    return layout;
}

// Gives the host's 0 to 1 value, not the raw one. For a coordinate, -1 reads as 0, 0 as 0.5 and 1
// as 1. The id must name an existing parameter.
float normalised (orvane::OrvaneAudioProcessor& p, const char* id)
{
    return p.getParameterState().getParameter (id)->getValue();
}

using orvane::test::setRaw;

// Records the gestures and changes the processor reports to its host.
struct HostListener : juce::AudioProcessorListener
{
    // Repeated changes are kept as separate entries, so the array sizes count events and not
    // distinct parameters.
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { changed.add (index); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { begun.add (index); }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { ended.add (index); }
    juce::Array<int> changed, begun, ended;
};
} // namespace

TEST (ProcessorShell, AcceptsOnlyMonoOrStereoIntoStereo)
{
    orvane::OrvaneAudioProcessor p;
    EXPECT_TRUE (p.isBusesLayoutSupported (layoutOf ({ Set::mono() }, Set::stereo())));
    EXPECT_TRUE (p.isBusesLayoutSupported (layoutOf ({ Set::stereo() }, Set::stereo())));
    EXPECT_FALSE (p.isBusesLayoutSupported (layoutOf ({ Set::stereo() }, Set::mono())));
    EXPECT_FALSE (p.isBusesLayoutSupported (layoutOf ({ Set::stereo() }, Set::create5point1())));
    EXPECT_FALSE (p.isBusesLayoutSupported (layoutOf ({}, Set::stereo())));
}

TEST (ProcessorShell, PositionGestureWritesAutomationOnlyInLiveDrawWhilePlaying)
{
    struct Case { const char* what; float drawMode; bool playing; bool mayWrite; bool writes; };
    const Case cases[] = {
        { "path draw", 0, true, true, false },
        { "live draw, stopped", 1, false, true, false },
        { "live draw, playing, not allowed", 1, true, false, false },
        { "live draw, playing", 1, true, true, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        orvane::OrvaneAudioProcessor p;
        HostListener host;
        setRaw (p, orvane::ParamIds::drawMode, c.drawMode);
        // Publishing the transport by hand stands in for an audio block: the gesture learns from
        // the link whether the host is playing.
        p.getEditorLink().publishTransport (0.0, c.playing);
        // Added only after drawMode is set, so that this change is not recorded and changed stays
        // empty unless the gesture writes.
        p.addListener (&host);

        p.beginPositionGesture (c.mayWrite);
        EXPECT_TRUE (p.getEditorLink().positionSources ({}).uiActive);
        p.setPositionFromUi ({ -1.0f, 0.0f, 1.0f, 7.0 });
        EXPECT_EQ (p.getEditorLink().positionSources ({}).ui.x, -1.0f);
        EXPECT_EQ (p.getEditorLink().positionSources ({}).ui.z, 1.0f);

        if (c.writes)
        {
            // The position { -1, 0, 1 } maps to 0, 0.5 and 1. An untouched coordinate also reads
            // 0.5, so x and z are the ones that prove a write.
            EXPECT_EQ (normalised (p, orvane::ParamIds::x), 0.0f);
            EXPECT_EQ (normalised (p, orvane::ParamIds::y), 0.5f);
            EXPECT_EQ (normalised (p, orvane::ParamIds::z), 1.0f);
        }
        else
        {
            EXPECT_EQ (normalised (p, orvane::ParamIds::x), 0.5f);
            EXPECT_EQ (normalised (p, orvane::ParamIds::z), 0.5f);
            EXPECT_TRUE (host.changed.isEmpty());
        }

        p.endPositionGesture();
        EXPECT_FALSE (p.getEditorLink().positionSources ({}).uiActive);
        // One gesture each for x, y and z, and as many ends as begins, since a host may take a
        // gesture left open as a control still held.
        EXPECT_EQ (host.begun.size(), c.writes ? 3 : 0);
        EXPECT_EQ (host.ended.size(), c.writes ? 3 : 0);
        // The listener is declared after the processor and so destroyed before it; removing it
        // first leaves no dangling pointer behind.
        p.removeListener (&host);
    }
}
