#include "hrtf/OrvaneHrtfData.h"
#include "hrtf/RuntimeProfileFormat.h"
#include "shell/ProcessorHarness.h"
#include "state/PluginState.h"
#include "state/StateEnvelope.h"
#include "support/TestNoise.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
namespace Format = orvane::RuntimeProfileFormat;

constexpr double rate = 48000.0;
constexpr int blockSize = 480;
constexpr int warmUpBlocks = 20;   // latency and the change of set are over long before
constexpr int measuredBlocks = 80; // 0.8 s of noise
// -20 dBFS RMS: noise uniform in [-a, a) has an RMS of a / sqrt (3).
const float inputPeak = 0.1f * std::sqrt (3.0f);

// Azimuth 90 at ear level: the grid direction a source at x = -1 plays exactly.
constexpr size_t leftDirection = 9 * Format::azimuthCount + 9;

// The KEMAR set exactly as the import converts MIT's file.
juce::MemoryBlock importedKemar()
{
    const auto view = orvane::OrvaneHrtfData::embeddedProfiles()[(size_t) orvane::HrtfProfile::sadieKemar];
    return { view.data, view.size };
}

std::vector<float> bodyOf (const juce::MemoryBlock& profile)
{
    std::vector<float> body (Format::bodyValueCount (Format::writtenTapCount));
    Format::readBody ({ profile.getData(), profile.getSize() }, body.data(), body.size());
    return body;
}

// The set with both ears of the left direction made louder.
juce::MemoryBlock withLouderLeft (const juce::MemoryBlock& profile, float gain)
{
    auto body = bodyOf (profile);
    const auto first = Format::bodyIndex (leftDirection, 0, 0, Format::writtenTapCount);

    for (size_t i = first; i < first + 2 * Format::writtenTapCount; ++i)
        body[i] *= gain;

    return orvane::encodeRuntimeProfile (body);
}

// What white noise of that RMS gives through the left ear's response there (Parseval).
double expectedLeftRms (const juce::MemoryBlock& profile, double inputRms)
{
    const auto body = bodyOf (profile);
    double energy = 0.0;

    for (size_t t = 0; t < Format::writtenTapCount; ++t)
        energy += std::pow ((double) body[Format::bodyIndex (leftDirection, 0, t, Format::writtenTapCount)], 2.0);

    return inputRms * std::sqrt (energy);
}

// A state that plays the custom set through BINAURAL HQ, the source still at the left,
// holding the set as the plug-in stores it (its checksum correct).
juce::MemoryBlock stateWith (const juce::MemoryBlock& profile)
{
    orvane::OrvaneAudioProcessor source;
    for (const auto& [id, raw] : { std::pair<const char*, float> { "binauralHQ", 1 }, { "hrtfProfile", 6 },
                                   { "pathOn", 0 }, { "x", -1 }, { "y", 0 }, { "z", 0 } })
        orvane::test::setRaw (source, id, raw);

    auto state = source.getParameterState().copyState();
    state.appendChild (orvane::PluginState::customHrtfToTree ({ profile, "Casque", {} }), nullptr);
    return orvane::StateEnvelope::wrap (*state.createXml());
}

// Loads the state into a new instance and returns the RMS of its left output for
// -20 dBFS noise, once the set is heard.
double leftRmsAfterLoading (const juce::MemoryBlock& state, bool& installed)
{
    PlayingProcessor p (rate, blockSize);
    p.processor.setStateInformation (state.getData(), (int) state.getSize());
    installed = p.processor.isCustomHrtfInstalled();

    orvane::test::TestNoise noise (27);
    double sum = 0.0;

    for (int b = 0; b < warmUpBlocks + measuredBlocks; ++b)
    {
        p.buffer.setSize (2, blockSize, false, false, true);
        for (int i = 0; i < blockSize; ++i)
        {
            const float s = inputPeak * noise.next();
            p.buffer.setSample (0, i, s);
            p.buffer.setSample (1, i, s);
        }

        p.processor.processBlock (p.buffer, p.midi);

        if (b >= warmUpBlocks)
            for (int i = 0; i < blockSize; ++i)
                sum += std::pow ((double) p.buffer.getSample (0, i), 2.0);
    }

    return std::sqrt (sum / (measuredBlocks * blockSize));
}

double decibels (double ratio) { return 20.0 * std::log10 (ratio); }
} // namespace

// A stored set 60 dB louder at one direction, its checksum correct, is refused as an
// unreadable one: the instance never plays it. The same set unaltered plays at the level
// its response predicts.
TEST (ProcessorLoudCustomSet, IsNotInstalledAndTheOutputStaysNearTheInputLevel)
{
    const double inputRms = 0.1;
    const auto kemar = importedKemar();
    const auto loud = withLouderLeft (kemar, 1000.0f);

    bool installed = false;
    const double measured = leftRmsAfterLoading (stateWith (kemar), installed);
    ASSERT_TRUE (installed);
    EXPECT_NEAR (decibels (measured / expectedLeftRms (kemar, inputRms)), 0.0, 0.5);

    const double fromLoud = leftRmsAfterLoading (stateWith (loud), installed);
    EXPECT_FALSE (installed);
    EXPECT_LT (decibels (fromLoud / inputRms), 12.0)
        << "the loud set would play at " << decibels (expectedLeftRms (loud, inputRms)) << " dBFS";
}
