/*
 * Checks that a saved project state comes back byte for byte after a reload, and that unreadable
 * bytes change nothing. Both tests load the same XML project and take the bytes the plug-in then
 * saves as their reference. One gives those bytes to a second instance and compares its save,
 * first as bytes and then value by value; the other feeds damaged bytes to one instance in turn
 * and compares after each.
 */
#include "BundleFixture.h"
#include "PathFile.h"
#include "PluginStateBytes.h"

namespace
{
juce::MemoryBlock envelope (const juce::String& xml)
{
    juce::MemoryBlock bytes;
    // The text must be well-formed, because parseXML returns null for anything else and the
    // pointer is dereferenced. JUCE's binary form is a four-byte magic number, a four-byte length,
    // then the text.
    juce::AudioProcessor::copyXmlToBinary (*juce::parseXML (xml), bytes);
    return bytes;
}

// A project state with every parameter off its default, editor settings and a path.
const char* projectXml = R"(<STATE editorWidth="1300" editorHeight="880" displayScale="140" tooltipsEnabled="0">
  <PARAM id="drawMode" value="1.0"/><PARAM id="length" value="10.0"/><PARAM id="smoothOn" value="1.0"/>
  <PARAM id="smoothAmount" value="77.7"/><PARAM id="loop" value="0.0"/><PARAM id="pathOn" value="0.0"/>
  <PARAM id="writeXYZ" value="1.0"/><PARAM id="triggerMode" value="1.0"/><PARAM id="x" value="-0.25"/>
  <PARAM id="y" value="0.5"/><PARAM id="z" value="0.75"/><PARAM id="dryWet" value="42.5"/>
  <PARAM id="binauralHQ" value="1.0"/><PARAM id="hrtfProfile" value="4.0"/>
  <PATH anchorPpq="33.5"><P x="-1.0" y="0.25" z="0.0" beat="0.0"/><P x="0.5" y="-0.75" z="1.0" beat="2.5"/></PATH>
</STATE>)";
} // namespace

TEST_F (BundleTest, ProjectStateRoundTripsThroughTheHostExactly)
{
    plugin->setPluginState (envelope (projectXml));
    const auto saved = plugin->getPluginState();

    SetUp(); // a fresh instance, as when the project is reopened
    plugin->setPluginState (saved);
    // Compared with the first instance's save rather than with projectXml, whose attribute order
    // and number spelling need not survive.
    EXPECT_EQ (plugin->getPluginState(), saved);

    const auto expected = juce::parseXML (projectXml);
    const auto restored = orvane::host::xmlFromPluginBytes (saved);
    ASSERT_NE (restored, nullptr);

    for (const char* attribute : { "editorWidth", "editorHeight", "displayScale", "tooltipsEnabled" })
        EXPECT_EQ (restored->getStringAttribute (attribute), expected->getStringAttribute (attribute)) << attribute;

    for (auto* param : expected->getChildWithTagNameIterator ("PARAM"))
        EXPECT_FLOAT_EQ ((float) storedValue (param->getStringAttribute ("id")), (float) param->getDoubleAttribute ("value"))
            << param->getStringAttribute ("id");

    // The host sees the restored values too.
    EXPECT_EQ (plugin->findParameter ("hrtfProfile")->parameter->getCurrentValueAsText(), "HUTUBS - Medium");

    const auto* path = restored->getChildByName ("PATH");
    ASSERT_NE (path, nullptr);
    EXPECT_EQ (path->getDoubleAttribute ("anchorPpq"), 33.5);
    ASSERT_EQ (path->getNumChildElements(), 2);
    EXPECT_EQ (path->getChildElement (1)->getDoubleAttribute ("x"), 0.5);
    EXPECT_EQ (path->getChildElement (1)->getDoubleAttribute ("y"), -0.75);
    EXPECT_EQ (path->getChildElement (1)->getDoubleAttribute ("beat"), 2.5);
    EXPECT_EQ (restored->getChildElement (restored->getNumChildElements() - 1), path);
}

TEST_F (BundleTest, UnreadableStatesLeaveThePluginAsItWas)
{
    plugin->setPluginState (envelope (projectXml));
    const auto before = plugin->getPluginState();

    // Half the bytes keep the header but lose the end of the XML, so the root element never
    // closes.
    const auto truncated = juce::MemoryBlock (before.getData(), before.getSize() / 2);
    juce::MemoryBlock wrongMagic (before);
    static_cast<char*> (wrongMagic.getData())[1] = 'X';
    juce::MemoryBlock noise (3000);
    juce::Random (7).fillBitsRandomly (noise.getData(), noise.getSize());

    // The "not XML" bytes carry a true header: length 8 for the eight brackets, and 4 + 4 + 8 plus
    // a closing zero make 17. Only parsing can reject them.
    const std::pair<const char*, juce::MemoryBlock> cases[] = {
        { "four bytes", juce::MemoryBlock ("VC2!", 4) },
        { "wrong magic", wrongMagic },
        { "not XML", [] { juce::MemoryBlock b ("VC2!\x08\0\0\0<<<<>>>>", 17); return b; }() },
        { "wrong root", envelope ("<PROJECT><PARAM id=\"x\" value=\"1\"/></PROJECT>") },
        { "truncated", truncated },
        { "random bytes", noise },
    };

    for (const auto& [what, bytes] : cases)
    {
        // One instance takes the cases in order, so a change let through by one can also fail
        // those after it.
        plugin->setPluginState (bytes);
        EXPECT_EQ (plugin->getPluginState(), before) << what;
    }
}
