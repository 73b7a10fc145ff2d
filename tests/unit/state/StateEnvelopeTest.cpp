/*
 * Holds StateEnvelope to JUCE's own binary form of XML state, in both directions. wrap must give
 * the same bytes as copyXmlToBinary, and unwrap must accept, cut short or refuse the same input as
 * getXmlFromBinary. The framework is called at run time as the reference, so no expected bytes are
 * written down here. Both readers' results become text, with a null result as "(none)", so that
 * one comparison covers success and refusal.
 */
#include "state/StateEnvelope.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <gtest/gtest.h>

namespace
{
using orvane::StateEnvelope::unwrap;
using orvane::StateEnvelope::wrap;

juce::MemoryBlock frameworkEnvelope (const juce::XmlElement& xml)
{
    juce::MemoryBlock bytes;
    juce::AudioProcessor::copyXmlToBinary (xml, bytes);
    return bytes;
}

juce::String frameworkReading (const juce::MemoryBlock& bytes)
{
    const auto xml = juce::AudioProcessor::getXmlFromBinary (bytes.getData(), (int) bytes.getSize());
    return xml == nullptr ? "(none)" : xml->toString();
}

juce::String reading (const juce::MemoryBlock& bytes)
{
    const auto xml = unwrap (bytes.getData(), (int) bytes.getSize());
    return xml == nullptr ? "(none)" : xml->toString();
}

const char* const documents[] = {
    "<STATE/>",
    "<STATE a=\"1\"><PARAM id=\"x\" value=\"0.25\"/><PATH anchorPpq=\"17.5\"><P x=\"0.1\"/></PATH></STATE>",
    "<STATE name=\"&#233;t&#233; &amp; &lt;hiver&gt;\">\n  <CHILD>text, with\nlines</CHILD>\n</STATE>",
};
} // namespace

TEST (StateEnvelope, WritesTheFrameworksBytes)
{
    for (const auto* document : documents)
    {
        const auto xml = juce::parseXML (juce::String::fromUTF8 (document));
        ASSERT_NE (xml, nullptr) << document;
        EXPECT_EQ (wrap (*xml), frameworkEnvelope (*xml)) << document;
    }
}

TEST (StateEnvelope, ReadsWhatTheFrameworkReads)
{
    const auto whole = frameworkEnvelope (*juce::parseXML ("<STATE a=\"1\"><PARAM id=\"x\" value=\"0.5\"/></STATE>"));
    // Overwrites bytes 4 to 7, where the envelope keeps its text length, in a fresh copy, so the
    // cases don't affect one another.
    const auto withLength = [&whole] (juce::uint32 length)
    {
        auto bytes = whole;
        bytes.copyFrom (&length, 4, 4);
        return bytes;
    };
    const auto firstBytes = [&whole] (size_t count) { return juce::MemoryBlock (whole.getData(), count); };
    auto otherMagic = whole;
    otherMagic[0] = 0x57;

    // Sizes 8 and 9 lie either side of the first text byte after the 8-byte header. 0x80000000 is
    // negative when read as a signed 32-bit length.
    const juce::MemoryBlock cases[] = {
        whole, firstBytes (0), firstBytes (8), firstBytes (9), firstBytes (whole.getSize() - 6),
        withLength (0), withLength (5), withLength (0x7fffffff), withLength (0x80000000), otherMagic,
    };

    for (size_t i = 0; i < std::size (cases); ++i)
        EXPECT_EQ (reading (cases[i]), frameworkReading (cases[i])) << "case " << i;

    // Two readers that refuse everything would agree on all the cases above, so the intact
    // envelope must really yield a document.
    EXPECT_NE (reading (whole), "(none)");
}
