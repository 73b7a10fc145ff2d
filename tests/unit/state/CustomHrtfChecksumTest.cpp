#include "hrtf/RuntimeProfileFormat.h"
#include "shell/PluginProcessor.h"
#include "state/Crc32.h"
#include "state/PluginState.h"
#include "state/StateEnvelope.h"

#include <gtest/gtest.h>

namespace
{
namespace ps = orvane::PluginState;

juce::MemoryBlock profileBytes (float value)
{
    const std::vector<float> body (orvane::RuntimeProfileFormat::bodyValueCount (320), value);
    return orvane::encodeRuntimeProfile (body);
}

juce::MemoryBlock stateOf (orvane::OrvaneAudioProcessor& p)
{
    juce::MemoryBlock block;
    p.getStateInformation (block);
    return block;
}

std::unique_ptr<juce::XmlElement> xmlOf (orvane::OrvaneAudioProcessor& p)
{
    const auto bytes = stateOf (p);
    return orvane::StateEnvelope::unwrap (bytes.getData(), (int) bytes.getSize());
}

void load (orvane::OrvaneAudioProcessor& p, const juce::XmlElement& state)
{
    const auto bytes = orvane::StateEnvelope::wrap (state);
    p.setStateInformation (bytes.getData(), (int) bytes.getSize());
}

// A state with x at the value and a custom set of the name, as the plug-in writes it.
std::unique_ptr<juce::XmlElement> stateWithSet (const juce::String& name, float value, float x)
{
    juce::ValueTree state (ps::stateType);
    juce::ValueTree param ("PARAM");
    param.setProperty ("id", "x", nullptr);
    param.setProperty ("value", x, nullptr);
    state.appendChild (param, nullptr);
    state.appendChild (ps::customHrtfToTree ({ profileBytes (value), name, {} }), nullptr);
    return state.createXml();
}

const char* const base64Table = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+";

// Four characters of the stored bytes' text changed so that they still decode to a valid
// profile: only the checksum can tell.
bool alterFourCharacters (juce::XmlElement& custom)
{
    const juce::String name = "base64:runtimeData";
    const auto text = custom.getStringAttribute (name);
    const juce::String table (base64Table);
    juce::MemoryBlock original;
    original.fromBase64Encoding (text);

    for (int start = text.length() - 4; start > text.indexOfChar ('.'); start -= 4)
    {
        auto altered = text;
        for (int i = start; i < start + 4; ++i)
            altered = altered.replaceSection (i, 1, juce::String::charToString (table[(table.indexOfChar (text[i]) + 1) % 64]));

        juce::MemoryBlock decoded;
        if (decoded.fromBase64Encoding (altered) && decoded != original
            && orvane::validateRuntimeProfile ({ decoded.getData(), decoded.getSize() }))
        {
            custom.setAttribute (name, altered);
            return true;
        }
    }

    return false;
}
} // namespace

TEST (Crc32, GivesTheStandardCheckValues)
{
    EXPECT_EQ (orvane::crc32 ("", 0), 0u);
    EXPECT_EQ (orvane::crc32 ("123456789", 9), 0xCBF43926u);
    EXPECT_EQ (orvane::crc32 ("The quick brown fox jumps over the lazy dog", 43), 0x414FA339u);
}

TEST (CustomHrtfChecksum, IsStoredBesideTheBytesAsEightHexDigits)
{
    const auto bytes = profileBytes (0.01f);
    const auto tree = ps::customHrtfToTree ({ bytes, "Casque", {} });

    const auto stored = tree.getProperty ("runtimeCrc32").toString();
    EXPECT_EQ (stored.length(), 8);
    EXPECT_EQ (stored, juce::String::toHexString ((juce::int64) orvane::crc32 (bytes.getData(), bytes.getSize())).paddedLeft ('0', 8));
    EXPECT_EQ (tree.getPropertyName (tree.getNumProperties() - 1).toString(), "runtimeCrc32");
}

// A set whose bytes no longer match their checksum is not used, and neither is the previous
// one, while the rest of the state loads; saves hand the element back as it came. A set
// stored without a checksum (an older state) loads.
TEST (CustomHrtfChecksum, AlteredBytesAreHandedBackUnusedAndStatesWithoutOneLoad)
{
    orvane::OrvaneAudioProcessor p;
    load (p, *stateWithSet ("Premier", 0.01f, 0.25f));
    ASSERT_EQ (p.getCustomHrtfName(), "Premier");

    auto altered = stateWithSet ("Second", 0.02f, 0.5f);
    auto* alteredSet = altered->getChildByName ("CUSTOM_HRTF");
    ASSERT_TRUE (alterFourCharacters (*alteredSet));

    // The checksum of the bytes before the change, then text that is no checksum.
    for (const auto& checksum : { alteredSet->getStringAttribute ("runtimeCrc32"), juce::String ("not a checksum") })
    {
        alteredSet->setAttribute ("runtimeCrc32", checksum);
        load (p, *altered);
        EXPECT_FALSE (p.isCustomHrtfInstalled()) << checksum;
        EXPECT_TRUE (p.hasUnreadCustomHrtf()) << checksum;
        EXPECT_TRUE (xmlOf (p)->getChildByName ("CUSTOM_HRTF")->isEquivalentTo (alteredSet, false)) << checksum;
        EXPECT_EQ (p.getParameterState().getRawParameterValue ("x")->load(), 0.5f) << checksum;
    }

    alteredSet->removeAttribute ("runtimeCrc32");
    load (p, *altered);
    EXPECT_EQ (p.getCustomHrtfName(), "Second");
    EXPECT_FALSE (p.hasUnreadCustomHrtf());
    EXPECT_EQ (p.getParameterState().getRawParameterValue ("x")->load(), 0.5f);
}
