/*
 * Saves and loads the processor's state and checks what survives, what is refused and what falls
 * back to a default. Most tests first customise a processor so that a lost or reset value shows,
 * then load bytes and compare the whole saved state or single readings. The envelope helpers wrap
 * hand-written XML in the binary header, which lets the tests feed text the processor would not
 * write itself. Refused input must leave the saved bytes identical, while readable states replace
 * the path and the custom set, even when they hold neither.
 */
#include "shell/PluginProcessor.h"
#include "hrtf/RuntimeProfileFormat.h"
#include "support/SetRawParameter.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>

namespace
{
using orvane::MotionPath;

juce::MemoryBlock stateOf (orvane::OrvaneAudioProcessor& p)
{
    juce::MemoryBlock block;
    p.getStateInformation (block);
    return block;
}

// The state's envelope around raw bytes, which need not be valid UTF-8.
juce::MemoryBlock envelope (const char* xmlBytes, juce::uint32 n)
{
    juce::MemoryBlock block;
    // Stored on a little-endian machine, this value gives the bytes 56 43 32 21, which read
    // "VC2!".
    const juce::uint32 magic = 0x21324356;
    block.append (&magic, 4);
    block.append (&n, 4);
    block.append (xmlBytes, n);
    // Adds the closing zero byte, which n does not count. The envelope is therefore n + 9 bytes
    // long.
    block.append ("", 1);
    return block;
}

juce::MemoryBlock envelope (const juce::String& xmlText)
{
    const auto utf8 = xmlText.toRawUTF8();
    // The length has to be in bytes, not characters, since an accented letter takes more than one
    // byte in UTF-8.
    return envelope (utf8, (juce::uint32) std::strlen (utf8));
}

void load (orvane::OrvaneAudioProcessor& p, const juce::MemoryBlock& bytes)
{
    p.setStateInformation (bytes.getData(), (int) bytes.getSize());
}

juce::String stateXml (orvane::OrvaneAudioProcessor& p)
{
    const auto bytes = stateOf (p);
    return juce::AudioProcessor::getXmlFromBinary (bytes.getData(), (int) bytes.getSize())->toString();
}

void publishTestPath (orvane::OrvaneAudioProcessor& p)
{
    MotionPath path;
    // The long decimals here and the thirds below have no short exact form, so they show whether
    // the text keeps enough digits. The 1.5 lies outside -1 to 1 and must survive unclamped.
    path.anchorPpq = 17.123456789012345;
    path.points = { { 0.1f, -0.2f, 0.3f, 0.0 }, { 1.5f, 1.0f / 3.0f, -1.0f, 1.0 / 3.0 }, { -0.7f, 0.0f, 0.25f, 2.75 } };
    // The geometry has to be rebuilt before publishing, because the path is shared as const from
    // then on.
    path.rebuildGeometry();
    p.publishPath (std::make_shared<const MotionPath> (path));
}

// A processor with every parameter, the editor settings, a path and (optionally) a custom set changed.
void customise (orvane::OrvaneAudioProcessor& p, bool withCustomSet = true)
{
    // Values are in each parameter's own units, not normalised to 0..1: dryWet is a percentage and
    // length an index.
    const std::pair<const char*, float> values[] = {
        { "drawMode", 1 }, { "length", 7 }, { "smoothOn", 1 }, { "smoothAmount", 12.3f }, { "loop", 0 },
        { "pathOn", 0 }, { "writeXYZ", 1 }, { "triggerMode", 2 }, { "x", -0.37f }, { "y", 0.99f },
        { "z", -1.0f }, { "dryWet", 66.6f }, { "binauralHQ", 1 }, { "hrtfProfile", 6 },
    };

    for (const auto& [id, raw] : values)
        orvane::test::setRaw (p, id, raw);

    // The editor settings are plain properties of the state tree and not parameters, so setRaw
    // cannot reach them.
    p.getParameterState().state.setProperty ("editorWidth", 1480, nullptr);
    p.getParameterState().state.setProperty ("editorHeight", 1000, nullptr);
    p.getParameterState().state.setProperty ("displayScale", 120, nullptr);
    p.getParameterState().state.setProperty ("tooltipsEnabled", false, nullptr);
    publishTestPath (p);

    if (! withCustomSet)
        return;

    // A custom set as a restored state would bring it.
    const std::vector<float> body (orvane::RuntimeProfileFormat::bodyValueCount (320), 0.01f);
    const auto bytes = orvane::encodeRuntimeProfile (body);
    juce::ValueTree custom ("CUSTOM_HRTF");
    custom.setProperty ("formatVersion", 1, nullptr);
    custom.setProperty ("displayName", orvane::test::utf8 ("Mon casque à moi"), nullptr);
    // Thirty-two times two digits gives 64 hex digits, the length of a SHA-256.
    custom.setProperty ("sourceSha256", juce::String::repeatedString ("ab", 32), nullptr);
    custom.setProperty ("runtimeData", bytes, nullptr);
    auto state = p.getParameterState().copyState();
    state.appendChild (custom, nullptr);
    // This PATH has no anchor and no points, so loading the state leaves an empty path.
    state.appendChild (juce::ValueTree ("PATH"), nullptr);
    auto xml = state.createXml();
    juce::MemoryBlock withCustom;
    juce::AudioProcessor::copyXmlToBinary (*xml, withCustom);
    // Loading replaces the path too: publish it again afterwards.
    load (p, withCustom);
    publishTestPath (p);
}
} // namespace

TEST (PluginState, RoundTripRestoresEverythingExactly)
{
    orvane::OrvaneAudioProcessor original;
    customise (original);
    const auto saved = stateOf (original);

    orvane::OrvaneAudioProcessor restored;
    load (restored, saved);

    EXPECT_EQ (stateXml (restored), stateXml (original));
    // The byte comparison also covers the header and the closing zero, which the XML comparison
    // above does not see.
    EXPECT_EQ (stateOf (restored), saved);

    const auto path = restored.getPublishedPath();
    const auto expected = original.getPublishedPath();
    // Stops here on a wrong count, since the loop below indexes three points.
    ASSERT_EQ (path->points.size(), 3u);
    // Doubles go through the framework's decimal text, which keeps 15 to 17 significant digits.
    EXPECT_NEAR (path->anchorPpq, expected->anchorPpq, 1.0e-12);
    for (size_t i = 0; i < 3; ++i)
    {
        // Coordinates are floats, which nine significant digits identify, so the decimal text must
        // return them exactly. Beats are doubles and get a tolerance.
        EXPECT_EQ (path->points[i].x, expected->points[i].x);
        EXPECT_EQ (path->points[i].y, expected->points[i].y);
        EXPECT_EQ (path->points[i].z, expected->points[i].z);
        EXPECT_NEAR (path->points[i].beat, expected->points[i].beat, 1.0e-12);
    }
    EXPECT_EQ (path->cumulativeLengths, expected->cumulativeLengths);

    EXPECT_EQ ((int) restored.getParameterState().state["editorWidth"], 1480);
    EXPECT_EQ ((int) restored.getParameterState().state["displayScale"], 120);
    EXPECT_FALSE ((bool) restored.getParameterState().state["tooltipsEnabled"]);
    EXPECT_EQ (restored.getParameterState().getRawParameterValue ("x")->load(), -0.37f);
    EXPECT_EQ (restored.getParameterState().getRawParameterValue ("length")->load(), 7.0f);
}

TEST (PluginState, WritesTheDocumentInItsStoredShape)
{
    orvane::OrvaneAudioProcessor p;
    customise (p);
    const auto bytes = stateOf (p);
    const auto* raw = static_cast<const char*> (bytes.getData());

    EXPECT_EQ (std::memcmp (raw, "VC2!", 4), 0);
    juce::uint32 n = 0;
    std::memcpy (&n, raw + 4, 4);
    // The 9 bytes outside the text are the magic (4), the length (4) and the closing zero (1).
    EXPECT_EQ (n, bytes.getSize() - 9);
    EXPECT_EQ (raw[bytes.getSize() - 1], 0);

    const juce::String text (juce::CharPointer_UTF8 (raw + 8), n);
    // The declaration and the root share one line with a single space between them, so a change in
    // the XML formatting fails here.
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <STATE "));
    EXPECT_FALSE (text.containsChar ('\n'));

    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    const int count = xml->getNumChildElements();
    EXPECT_EQ (count, 16); // fourteen PARAMs, CUSTOM_HRTF, PATH
    EXPECT_EQ (xml->getChildElement (count - 1)->getTagName(), "PATH");
    // The custom set must come directly before PATH, which is last.
    const auto* custom = xml->getChildElement (count - 2);
    EXPECT_EQ (custom->getTagName(), "CUSTOM_HRTF");
    EXPECT_EQ (custom->getAttributeName (0), "formatVersion");
    // Attributes keep the order in which the properties were set, so index 3 is the fourth one.
    // The framework marks binary properties with the "base64:" prefix.
    EXPECT_EQ (custom->getAttributeName (3), "base64:runtimeData");
    // The framework's base64 text starts with the byte count and a dot, so this also pins the
    // encoded set at 1751088 bytes.
    EXPECT_TRUE (custom->getStringAttribute ("base64:runtimeData").startsWith ("1751088."));
    // The accent is spelled as its two UTF-8 bytes, so this expectation does not depend on how the
    // source file is encoded.
    EXPECT_EQ (custom->getStringAttribute ("displayName"), orvane::test::utf8 ("Mon casque \xc3\xa0 moi"));
}

TEST (PluginState, UnreadableInputChangesNothing)
{
    // The cases go from damaged headers to damaged text. Four 0xff bytes read as -1 when signed
    // and as 4294967295 when unsigned, and neither may be used as a size. The deep nesting case
    // opens 200000 elements and closes none.
    const std::pair<const char*, juce::MemoryBlock> cases[] = {
        { "empty", {} },
        { "eight bytes", juce::MemoryBlock ("VC2!\x05\0\0\0", 8) },
        { "wrong magic", [] { auto b = envelope ("<STATE/>"); static_cast<char*> (b.getData())[0] = 'X'; return b; }() },
        { "length zero", [] { auto b = envelope ("<STATE/>"); std::memset (static_cast<char*> (b.getData()) + 4, 0, 4); return b; }() },
        { "negative length", [] { auto b = envelope ("<STATE/>"); std::memset (static_cast<char*> (b.getData()) + 4, 0xff, 4); return b; }() },
        { "not XML", envelope ("this is not xml <<<") },
        { "wrong root", envelope ("<OTHER><PATH anchorPpq=\"3\"/></OTHER>") },
        { "deep nesting", envelope (juce::String::repeatedString ("<STATE>", 200000)) },
        // The framework's parser would never return from these.
        { "instruction before text", envelope ("<?xml version=\"1.0\"?><STATE><?a?>x</STATE>") },
        { "instruction before text, no declaration", envelope ("<STATE x=\"1\">y<?a?>x</STATE>") },
        // U+0000 written in four bytes: the framework would cut its string there and read on.
        { "overlong NUL", [] {
              const char xml[] = "<STATE><PARAM id=\"x\" value=\"\xf0\x80\x80\x80 0.5\"/></STATE>";
              // sizeof counts the literal's own zero byte; leaving it out avoids a second one, as
              // envelope appends its own.
              return envelope (xml, sizeof (xml) - 1);
          }() },
        { "malformed UTF-8", [] {
              // The framework's parser would read past the end of these lead bytes.
              const char xml[] = "<STATE><PARAM id=\"x\" valu\xff\xff\xff\xff\xff\xff e=\"0.5\"/></STATE\xff\xff\xff>";
              return envelope (xml, sizeof (xml) - 1);
          }() },
    };

    orvane::OrvaneAudioProcessor p;
    customise (p);
    // One snapshot serves all cases, because each load must leave the processor as it was for the
    // next.
    const auto before = stateOf (p);

    for (const auto& [what, bytes] : cases)
    {
        load (p, bytes);
        EXPECT_EQ (stateOf (p), before) << what;
    }
}

TEST (PluginState, TruncatedOrRandomBytesChangeNothing)
{
    orvane::OrvaneAudioProcessor p;
    // The custom set is left out to keep the state small: its base64 text alone runs to over two
    // million characters, and the loop below reloads the state for every seventh size.
    customise (p, false);
    const auto before = stateOf (p);
    // The fixed seed makes each run use the same noise, so a failing round can be repeated.
    juce::Random random (42);

    // Truncations that cut the XML text anywhere before its root closes.
    for (size_t size = 0; size < before.getSize() - 12; size += 7)
    {
        load (p, juce::MemoryBlock (before.getData(), size));
        ASSERT_EQ (stateOf (p), before) << "truncated to " << size;
    }

    for (int round = 0; round < 300; ++round)
    {
        // Sizes run from 1 to 4000 bytes, so the block is never empty.
        juce::MemoryBlock noise ((size_t) random.nextInt (4000) + 1);
        random.fillBitsRandomly (noise.getData(), noise.getSize());
        // Even rounds carry the right magic with a random length and text, which exercises the
        // checks behind it. Odd rounds are left as pure noise.
        if (round % 2 == 0 && noise.getSize() >= 8)
            std::memcpy (noise.getData(), "VC2!", 4); // get past the magic
        load (p, noise);
        ASSERT_EQ (stateOf (p), before) << "round " << round;
    }
}

TEST (PluginState, PartsOfTheStateFailOnTheirOwn)
{
    const juce::String params = "<PARAM id=\"x\" value=\"0.5\"/>";
    const juce::String otherVersion = [] {
        const std::vector<float> body (orvane::RuntimeProfileFormat::bodyValueCount (320), 0.0f);
        juce::ValueTree t ("CUSTOM_HRTF");
        // Version 2 differs from the 1 that customise stores, while the data itself is encoded in
        // the same way.
        t.setProperty ("formatVersion", 2, nullptr);
        t.setProperty ("runtimeData", orvane::encodeRuntimeProfile (body), nullptr);
        // Written on one line and without a declaration, the element can be placed inside another
        // document and later compared character for character.
        return t.createXml()->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
    }();

    orvane::OrvaneAudioProcessor p;
    customise (p);

    // Another format version is handed back as it came, and no set plays in its place; the
    // parameters and the path still load.
    load (p, envelope ("<STATE>" + params + otherVersion + "<PATH anchorPpq=\"4.5\"/></STATE>"));
    const auto oneLine = juce::XmlElement::TextFormat().singleLine().withoutHeader();
    EXPECT_EQ (juce::parseXML (stateXml (p))->getChildByName ("CUSTOM_HRTF")->toString (oneLine), otherVersion);
    EXPECT_FALSE (p.isCustomHrtfInstalled());
    // The two flags differ on purpose: the set is kept for the next save, but it is not in use.
    EXPECT_TRUE (p.hasUnreadCustomHrtf());
    EXPECT_EQ (p.getParameterState().getRawParameterValue ("x")->load(), 0.5f);
    EXPECT_TRUE (p.getPublishedPath()->points.empty());
    // A PATH element without points still delivers its anchor.
    EXPECT_EQ (p.getPublishedPath()->anchorPpq, 4.5);

    // Points keep stored values unclamped; missing or unreadable numbers become 0.
    load (p, envelope ("<STATE><PATH anchorPpq=\"1\"><P x=\"1.5\" y=\"abc\" beat=\"2\"/><Q z=\"-0.5\"/></PATH></STATE>"));
    const auto path = p.getPublishedPath();
    // Both the P and the Q child count as points, so the tag name does not decide.
    ASSERT_EQ (path->points.size(), 2u);
    EXPECT_EQ (path->points[0].x, 1.5f);
    EXPECT_EQ (path->points[0].y, 0.0f);
    EXPECT_EQ (path->points[0].z, 0.0f);
    EXPECT_EQ (path->points[0].beat, 2.0);
    EXPECT_EQ (path->points[1].z, -0.5f);
    // There is one cumulative length per point, not one per segment.
    EXPECT_EQ (path->cumulativeLengths.size(), 2u);

    // Beats and the anchor are doubles: one no double holds becomes 0; coordinates up to
    // the float range, and those too small for a double, are read.
    load (p, envelope ("<STATE><PATH anchorPpq=\"inf\"><P x=\"1e-400\" beat=\"nan\"/>"
                       "<P x=\"-1e30\" y=\"3.4e38\" z=\"-4e-320\" beat=\"1e300\"/><P beat=\"-1e999\"/></PATH></STATE>"));
    const auto extreme = p.getPublishedPath();
    ASSERT_EQ (extreme->points.size(), 3u);
    EXPECT_EQ (extreme->anchorPpq, 0.0);
    // 1e-400 is too small for a double and reads as 0, which is accepted, unlike a coordinate that
    // is too large.
    EXPECT_EQ (extreme->points[0].x, 0.0f);
    EXPECT_EQ (extreme->points[0].beat, 0.0);
    EXPECT_EQ (extreme->points[1].x, -1.0e30f);
    // 3.4e38 lies just under the largest float, about 3.4028e38.
    EXPECT_EQ (extreme->points[1].y, 3.4e38f);
    // -4e-320 still fits a double as a subnormal, but becomes zero as a float.
    EXPECT_EQ (extreme->points[1].z, 0.0f);
    // A beat of 1e300 is far beyond any float, so it must stay a double all the way from the text.
    EXPECT_EQ (extreme->points[1].beat, 1.0e300);
    EXPECT_EQ (extreme->points[2].beat, 0.0);

    // A state without a custom set removes the current one; without PATH the path is empty.
    load (p, envelope ("<STATE>" + params + "</STATE>"));
    EXPECT_EQ (juce::parseXML (stateXml (p))->getChildByName ("CUSTOM_HRTF"), nullptr);
    EXPECT_FALSE (p.hasUnreadCustomHrtf());
    EXPECT_TRUE (p.getPublishedPath()->points.empty());
    // The anchor goes back to 0 as well and does not keep a value from the path loaded before.
    EXPECT_EQ (p.getPublishedPath()->anchorPpq, 0.0);
}

// A coordinate no 32-bit float holds cannot be played as stored: the state is refused as
// a whole, and the instance keeps what it had.
TEST (PluginState, CoordinatesNoFloatHoldsRefuseTheState)
{
    // The list covers spellings of nan and infinity, values just past the float limit such as
    // -3.5e38, and values past the double limit. Leading blanks and trailing letters do not hide
    // the number: " 1e309xyz" still counts as 1e309. In the last entry the zeros after the point
    // do not bring e400 back into range.
    const char* const coordinates[] = {
        "x=\"nan\"", "y=\"-nan\"", "z=\"inf\"", "x=\"-infinity\"", "y=\"+inf\"", "z=\"1e39\"",
        "x=\"-3.5e38\"", "y=\"1e400\"", "z=\"-1e99999999999999999999\"", "x=\" 1e309xyz\"",
        "y=\"0.0000000000000000000000000000000000000000000000000000000000000001e400\"",
    };

    orvane::OrvaneAudioProcessor p;
    customise (p);
    const auto before = stateOf (p);

    for (const auto* coordinate : coordinates)
    {
        // The bad coordinate sits in the second point, behind a valid parameter and a valid point.
        // Had either been applied before the refusal, x would read 0.1 instead of -0.37 or the
        // path would have changed.
        load (p, envelope (juce::String ("<STATE><PARAM id=\"x\" value=\"0.1\"/><PATH anchorPpq=\"1\"><P x=\"1\"/><P ")
                           + coordinate + "/></PATH></STATE>"));
        EXPECT_EQ (stateOf (p), before) << coordinate;
    }
}

// A stored value the parameter clamps or rounds is saved back as the value it holds, also
// when the parameter held that value already.
TEST (PluginState, ParametersAreSavedAsTheValuesTheyHold)
{
    struct Case { const char* id; const char* stored; float held; };
    // The number is read from the front of the text, so "3.5abc" gives 3.5 and then clamps to 1,
    // while "nonsense" gives 0. "4.4" and "0.004" lie in range and are rounded to 4 and 0.
    const Case cases[] = {
        { "pathOn", "1e308", 1.0f }, { "loop", "3.5abc", 1.0f }, { "smoothOn", "-7", 0.0f },
        { "dryWet", "250", 100.0f }, { "length", "4.4", 4.0f }, { "x", "0.004", 0.0f }, { "y", "-1e30", -1.0f },
        { "hrtfProfile", "nonsense", 0.0f },
    };

    // From the defaults, which most of these values clamp to, and from another value.
    for (const bool fromDefaults : { true, false })
        for (const auto& c : cases)
        {
            // A new processor for each case keeps an earlier load from setting the starting value.
            orvane::OrvaneAudioProcessor p;
            // Starts from 1 where 0 is expected and from 0 otherwise, so the load has to move the
            // parameter.
            if (! fromDefaults)
                orvane::test::setRaw (p, c.id, c.held == 0.0f ? 1.0f : 0.0f);

            load (p, envelope (juce::String ("<STATE><PARAM id=\"") + c.id + "\" value=\"" + c.stored + "\"/></STATE>"));
            EXPECT_EQ (p.getParameterState().getRawParameterValue (c.id)->load(), c.held) << c.id;

            const auto saved = juce::parseXML (stateXml (p));
            const auto* param = saved->getChildByAttribute ("id", c.id);
            ASSERT_NE (param, nullptr) << c.id;
            // The saved text must be the held value as the framework prints a double: a stored 250
            // comes back as 100, not as the text that was loaded.
            EXPECT_EQ (param->getStringAttribute ("value"), juce::var ((double) c.held).toString()) << c.id << " from " << c.stored;
        }
}
