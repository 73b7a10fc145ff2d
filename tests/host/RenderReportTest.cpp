/*
 * Covers what a render leaves behind besides its audio: the measured summary with its clipping
 * warning, and a preset bundle that carries the plug-in's state. Summaries are measured from
 * buffers with known peaks, either in one go or through a meter fed block by block, and are
 * compared as numbers and as finished text. The bundle is written to a temporary folder and its
 * state is decoded again from the text, so the round trip has to give back the same bytes.
 */
#include "Lv2PresetBundle.h"
#include "RenderSummary.h"

#include <gtest/gtest.h>

using namespace orvane::host;

TEST (RenderSummary, MeasuresEachChannelAndTheSpeed)
{
    juce::AudioBuffer<float> audio (2, 48000);
    audio.clear();
    for (int i = 0; i < audio.getNumSamples(); ++i)
        audio.setSample (0, i, i % 2 == 0 ? 0.5f : -0.5f); // RMS = peak = -6.02 dBFS

    // The last argument is the time the render took: 1 second of audio in 0.25 seconds is a factor
    // of 4.
    auto s = RenderSummary::measure (audio, 48000.0, 0.25);
    // The audio alone does not tell the input channels or the latency, so the caller fills these
    // in before asking for the description.
    s.inputChannels = 1;
    s.latencySamples = 96;
    s.latencyCompensated = true;

    EXPECT_DOUBLE_EQ (s.seconds, 1.0);
    EXPECT_DOUBLE_EQ (s.realTimeFactor, 4.0);
    EXPECT_NEAR (s.channels[0].peakDb, -6.0206, 1.0e-3);
    EXPECT_NEAR (s.channels[0].rmsDb, -6.0206, 1.0e-3);
    // The second channel is silent, and its level is minus infinity rather than some floor value;
    // the text prints it as -inf.
    EXPECT_TRUE (std::isinf (s.channels[1].peakDb));

    // 96 samples at 48000 Hz are 2.0 ms. The text is read as UTF-8 because of the multiplication
    // sign.
    EXPECT_EQ (s.describe(), juce::String::fromUTF8 (
        "rendered 1.000 s at 48000 Hz, 1 in / 2 out, latency 96 samples (2.0 ms, compensated), "
        "L peak -6.0 / RMS -6.0 dBFS, R peak -inf / RMS -inf dBFS, 4.00× real time"));
}

// A streamed render measures its output chunk by chunk: the figures are those of the whole.
TEST (RenderSummary, MeasuredInBlocksAsWhole)
{
    juce::AudioBuffer<float> audio (2, 100000);
    juce::Random random (9);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            audio.setSample (ch, i, (random.nextFloat() - 0.5f) * (ch + 1));

    const auto whole = RenderSummary::measure (audio, 48000.0, 1.0);
    RenderSummary::Meter meter (2);
    juce::AudioBuffer<float> block (2, 16384);
    // Block sizes grow as 1, 4, 13, 40 and so on up to 16384, and the last is cut to the 3323
    // samples left. The block buffer is larger than most of them, so the meter must go by the
    // count it is given.
    for (int start = 0, n = 1; start < audio.getNumSamples(); start += n, n = std::min (16384, n * 3 + 1))
    {
        n = std::min (n, audio.getNumSamples() - start);
        for (int ch = 0; ch < 2; ++ch)
            block.copyFrom (ch, 0, audio, ch, start, n);
        meter.add (block, n);
    }
    const auto streamed = meter.summary (48000.0, 1.0);

    EXPECT_EQ (streamed.seconds, whole.seconds);
    for (size_t ch = 0; ch < 2; ++ch)
    {
        // Equality is exact, not approximate: adding up each block separately and then joining the
        // sums could round differently.
        EXPECT_EQ (streamed.channels[ch].peakDb, whole.channels[ch].peakDb);
        EXPECT_EQ (streamed.channels[ch].rmsDb, whole.channels[ch].rmsDb);
    }
    EXPECT_EQ (streamed.describe(), whole.describe());
}

TEST (RenderSummary, WarnsOnlyWhereIntegerSamplesClip)
{
    struct Case { float leftPeak, rightPeak; int bits; const char* warning; };
    // 20 · log10 of 2.0, 1.5 and 1.1 gives +6.0, +3.5 and +0.8 dB. Only channels above full scale
    // are named, so a right peak of 0.5 goes unmentioned.
    const Case cases[] = {
        { 0.9f, 0.5f, 16, "" },
        { 2.0f, 0.5f, 32, "" }, // float keeps what is above full scale
        { 2.0f, 0.5f, 24, "warning: peaks above full scale (L +6.0 dBFS) are clipped in 24-bit samples; "
                          "write 32-bit float (--bits 32) or lower the level" },
        { 1.5f, 1.1f, 16, "warning: peaks above full scale (L +3.5 dBFS, R +0.8 dBFS) are clipped in 16-bit samples; "
                          "write 32-bit float (--bits 32) or lower the level" },
    };

    for (const auto& c : cases)
    {
        juce::AudioBuffer<float> audio (2, 100);
        audio.clear();
        // The left peak is written as a negative sample, so the measurement has to use magnitudes.
        audio.setSample (0, 10, -c.leftPeak);
        audio.setSample (1, 20, c.rightPeak);
        SCOPED_TRACE (juce::String (c.leftPeak) + " / " + juce::String (c.rightPeak) + " in " + juce::String (c.bits) + " bits");
        EXPECT_EQ (RenderSummary::measure (audio, 48000.0, 1.0).clippingWarning (c.bits), juce::String (c.warning));
    }
}

TEST (Lv2PresetBundle, HoldsTheStateBytesUnderTheWrappersKey)
{
    const auto folder = juce::File::createTempFile ("").getSiblingFile ("orvane-preset-test").getChildFile ("My Take.lv2");
    // Removes what an earlier run may have left, since a failed assertion returns before the
    // cleanup at the end.
    folder.getParentDirectory().deleteRecursively();

    juce::MemoryBlock bytes;
    // One byte of each counter value is appended, so on a little-endian machine the data runs
    // through all 256 values, zeros included, and cannot pass as plain text.
    for (int i = 0; i < 3000; ++i)
        bytes.append (&i, 1);

    ASSERT_TRUE (folder.createDirectory());
    const auto written = writeLv2PresetFiles (folder, "My Take", bytes);
    ASSERT_TRUE (written.wasOk()) << written.getErrorMessage();

    const auto manifest = folder.getChildFile ("manifest.ttl").loadFileAsString();
    // The space in the name becomes an underscore in the file name and in the manifest's reference
    // to it, while the label keeps the name as given.
    const auto preset = folder.getChildFile ("My_Take.ttl").loadFileAsString();
    EXPECT_TRUE (manifest.contains ("<My_Take.ttl>\n\ta pset:Preset ;\n\tlv2:appliesTo <" ORVANE_LV2_URI "> ;"));
    EXPECT_TRUE (preset.contains ("rdfs:label \"My Take\" ;"));

    const auto key = juce::String ("<" ORVANE_LV2_URI ":StateString> \"");
    ASSERT_TRUE (preset.contains (key));
    // Takes the text between the key's opening quote and the next quote, then decodes it with
    // JUCE's own base64 form, which also carries the size.
    const auto text = preset.fromFirstOccurrenceOf (key, false, false).upToFirstOccurrenceOf ("\"", false, false);
    juce::MemoryBlock decoded;
    ASSERT_TRUE (decoded.fromBase64Encoding (text));
    EXPECT_EQ (decoded, bytes);

    folder.getParentDirectory().deleteRecursively();
}
