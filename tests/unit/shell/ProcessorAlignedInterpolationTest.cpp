#include "shell/PluginProcessor.h"
#include "support/SetRawParameter.h"

#include <gtest/gtest.h>

namespace
{
const juce::String mark { " alignedInterpolation=\"1\"" };

juce::MemoryBlock stateOf (orvane::OrvaneAudioProcessor& p)
{
    juce::MemoryBlock block;
    p.getStateInformation (block);
    return block;
}

juce::String xmlOf (const juce::MemoryBlock& bytes)
{
    return juce::AudioProcessor::getXmlFromBinary (bytes.getData(), (int) bytes.getSize())->toString();
}

void load (orvane::OrvaneAudioProcessor& p, const juce::MemoryBlock& bytes)
{
    p.setStateInformation (bytes.getData(), (int) bytes.getSize());
}

// Parameters, the window's settings and a path, so that the mark sits among them.
void customise (orvane::OrvaneAudioProcessor& p)
{
    for (const auto& [id, raw] : { std::pair { "binauralHQ", 1.0f }, std::pair { "hrtfProfile", 2.0f }, std::pair { "x", 0.4f } })
        orvane::test::setRaw (p, id, raw);

    p.getParameterState().state.setProperty ("editorWidth", 1300, nullptr);
    orvane::MotionPath path;
    path.points = { { 0.0f, 1.0f, 0.0f, 0.0 }, { 1.0f, 0.0f, 0.0f, 1.0 } };
    path.rebuildGeometry();
    p.publishPath (std::make_shared<const orvane::MotionPath> (path));
}
} // namespace

// Off, the state is the one saved before the option existed: no trace of it, whether it
// was never on or turned on and off again. On, the root gains the mark and nothing else.
TEST (ProcessorAlignedInterpolation, IsOffByDefaultAndInTheStateOnlyWhileOn)
{
    orvane::OrvaneAudioProcessor p;
    p.prepareToPlay (48000.0, 512);
    customise (p);
    EXPECT_FALSE (p.isAlignedInterpolation());
    const auto off = stateOf (p);
    EXPECT_FALSE (xmlOf (off).contains ("alignedInterpolation"));

    p.setAlignedInterpolation (true);
    EXPECT_TRUE (p.isAlignedInterpolation());
    const auto on = stateOf (p);
    const auto onXml = xmlOf (on);
    EXPECT_GT (onXml.indexOf (mark), onXml.indexOf ("<STATE "));
    EXPECT_LT (onXml.indexOf (mark), onXml.indexOf ("<PARAM"));
    EXPECT_EQ (onXml.replace (mark, ""), xmlOf (off));

    p.setAlignedInterpolation (false);
    EXPECT_EQ (stateOf (p), off);
}

// The option comes back with the project, and a project without it turns it off, across
// preparations before and after the load.
TEST (ProcessorAlignedInterpolation, FollowsTheStateItIsLoadedFrom)
{
    orvane::OrvaneAudioProcessor maker;
    customise (maker);
    const auto off = stateOf (maker);
    maker.setAlignedInterpolation (true);
    const auto on = stateOf (maker);

    orvane::OrvaneAudioProcessor p;
    p.prepareToPlay (48000.0, 512);
    load (p, on);
    EXPECT_TRUE (p.isAlignedInterpolation());
    EXPECT_EQ (stateOf (p), on);

    p.prepareToPlay (44100.0, 256);
    EXPECT_TRUE (p.isAlignedInterpolation());
    EXPECT_EQ (stateOf (p), on);

    load (p, off);
    EXPECT_FALSE (p.isAlignedInterpolation());
    EXPECT_EQ (stateOf (p), off);

    // Any whole number but 0 reads as on, and is saved back as the mark.
    const auto other = xmlOf (on).replace (mark, " alignedInterpolation=\"7\"");
    juce::MemoryBlock otherBytes;
    juce::AudioProcessor::copyXmlToBinary (*juce::parseXML (other), otherBytes);
    load (p, otherBytes);
    EXPECT_TRUE (p.isAlignedInterpolation());
    EXPECT_EQ (stateOf (p), on);
}
