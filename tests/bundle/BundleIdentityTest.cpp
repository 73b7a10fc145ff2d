/*
 * Pins down what a host sees of the bundle: its description, buses, parameter list and accepted
 * layouts, and the sound it makes at its defaults. The parameter tests read values on both sides,
 * through the host's parameter objects and through the plug-in's saved state, so a disagreement
 * between the two shows up. The expected table is compared by position, which makes the order of
 * its rows part of the check.
 */
#include "BundleFixture.h"

#include "SignalSource.h"

namespace
{
struct ExpectedParameter
{
    const char* id;
    const char* name;
    // In raw units, such as 45 for smoothAmount, not the 0 to 1 a host works with.
    double defaultValue;
};

// The host-facing parameter set, in host order.
const ExpectedParameter expectedParameters[] = {
    { "drawMode", "Draw Mode", 0 },          { "length", "Length", 4 },
    { "smoothOn", "Smooth", 0 },             { "smoothAmount", "Smooth Amount", 45 },
    { "loop", "Loop", 1 },                   { "pathOn", "Play Path", 1 },
    { "writeXYZ", "Write", 0 },              { "triggerMode", "Trigger", 0 },
    { "x", "X Left Right", 0 },              { "y", "Y Front Back", 0 },
    { "z", "Z Height", 0 },                  { "dryWet", "Dry Wet", 100 },
    { "binauralHQ", "Binaural HQ", 0 },      { "hrtfProfile", "HRTF Profile", 0 },
};

juce::AudioBuffer<float> noise (int channels, int samples)
{
    juce::AudioBuffer<float> b;
    juce::String error;
    orvane::host::generateSignal ("noise", 48000.0, channels, samples, 0.8f, b, error);
    return b;
}

// Compares the bytes, so even 0.0 and -0.0 differ. The length check comes first and keeps memcmp
// inside both buffers; the two channel numbers are separate so that one mono input can be held
// against either output side.
bool bitExact (const juce::AudioBuffer<float>& a, int channelA, const juce::AudioBuffer<float>& b, int channelB)
{
    return a.getNumSamples() == b.getNumSamples()
        && std::memcmp (a.getReadPointer (channelA), b.getReadPointer (channelB),
                        sizeof (float) * (size_t) a.getNumSamples()) == 0;
}
} // namespace

TEST_F (BundleTest, IdentifiesItselfAsAnOrvaneSpatialEffect)
{
    auto& instance = plugin->instance();
    const auto& d = instance.getPluginDescription();

    EXPECT_EQ (d.name, "Orvane");
    EXPECT_EQ (d.manufacturerName, "Kestrix");
    EXPECT_EQ (d.category, "Fx|Spatial");
    EXPECT_FALSE (instance.acceptsMidi());
    EXPECT_FALSE (instance.producesMidi());
    EXPECT_EQ (instance.getTailLengthSeconds(), 0.0);
    EXPECT_EQ (instance.getLatencySamples(), 0);
    EXPECT_TRUE (instance.hasEditor());

    // A host's conformance checks refuse a program without a name.
    EXPECT_EQ (plugin->programNames(), juce::StringArray ("Default"));

    // Fatal, because the lines below dereference bus 0 of each direction.
    ASSERT_EQ (instance.getBusCount (true), 1);
    ASSERT_EQ (instance.getBusCount (false), 1);
    EXPECT_EQ (instance.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (instance.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (instance.getBus (false, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
}

TEST_F (BundleTest, ListsTheFourteenParametersInOrderWithTheirDefaults)
{
    const auto& params = plugin->parameters();
    // Keeps params[i] in range below. More entries than expected are allowed here and checked by
    // name in the last loop.
    ASSERT_GE (params.size(), std::size (expectedParameters));

    for (size_t i = 0; i < std::size (expectedParameters); ++i)
    {
        const auto& expected = expectedParameters[i];
        const auto& p = params[i];
        SCOPED_TRACE (expected.id);

        EXPECT_EQ (p.id, expected.id);
        EXPECT_EQ (p.parameter->getName (64), expected.name);
        EXPECT_TRUE (p.parameter->isAutomatable());
        // The host's default is normalised, so it is turned back into raw units before the
        // comparison.
        EXPECT_DOUBLE_EQ (plugin->rawValue (p, p.parameter->getDefaultValue()), expected.defaultValue);
        // Read without rendering first: a newly loaded plug-in must already store its defaults.
        EXPECT_DOUBLE_EQ (storedValue (expected.id), expected.defaultValue);
    }

    // Anything beyond the fourteen is the VST3 wrapper's own bypass switch.
    for (size_t i = std::size (expectedParameters); i < params.size(); ++i)
        EXPECT_EQ (params[i].parameter->getName (64), "Bypass");
}

TEST_F (BundleTest, NormalisedValuesSnapToTheParameterSteps)
{
    // One instance serves all the cases. Each sets a different parameter, so none depends on the
    // value an earlier one left.
    struct Case { const char* id; float normalised; double raw; };
    // The raw column is the value after snapping: smoothAmount at 0.12345 must be stored as 12.3,
    // without the further digits.
    const Case cases[] = {
        { "x", 0.123f, -0.75 },          // -0.754 snaps to the nearest 0.01
        { "z", 1.0f, 1.0 },
        { "smoothAmount", 0.12345f, 12.3 },
        { "length", 1.0f, 10 },          // "Full Take"
        { "hrtfProfile", 0.5f, 3 },
        { "binauralHQ", 1.0f, 1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        const auto* p = plugin->findParameter (c.id);
        ASSERT_NE (p, nullptr);
        plugin->setNormalised (*p, c.normalised);

        // The plug-in receives host changes with the next processed block.
        juce::AudioBuffer<float> silence (2, 64);
        // JUCE leaves the samples of a new buffer uninitialised.
        silence.clear();
        // Only the processing matters here; the output is dropped. Without it storedValue could
        // still read the old value.
        render (silence);

        // The tolerance absorbs float rounding but is far smaller than a step such as 0.01, so
        // landing on the neighbouring step fails.
        EXPECT_NEAR (storedValue (c.id), c.raw, 1.0e-6);
    }
}

TEST_F (BundleTest, AcceptsMonoOrStereoInputWithStereoOutputOnly)
{
    auto& instance = plugin->instance();
    // Builds a layout with exactly one input and one output bus. The calls below only ask whether
    // it is supported and leave the instance's own layout as it is.
    const auto layout = [] (juce::AudioChannelSet in, juce::AudioChannelSet out)
    {
        juce::AudioProcessor::BusesLayout l;
        l.inputBuses.add (in);
        l.outputBuses.add (out);
        return l;
    };

    using Set = juce::AudioChannelSet;
    EXPECT_TRUE (instance.checkBusesLayoutSupported (layout (Set::mono(), Set::stereo())));
    EXPECT_TRUE (instance.checkBusesLayoutSupported (layout (Set::stereo(), Set::stereo())));
    EXPECT_FALSE (instance.checkBusesLayoutSupported (layout (Set::stereo(), Set::mono())));
    EXPECT_FALSE (instance.checkBusesLayoutSupported (layout (Set::stereo(), Set::create5point1())));
    EXPECT_FALSE (instance.checkBusesLayoutSupported (layout (Set::create5point1(), Set::stereo())));
}

TEST_F (BundleTest, PassesAudioThroughBitExactly)
{
    // A mono input feeds both output sides.
    for (const int channels : { 2, 1 })
    {
        SCOPED_TRACE (channels);
        // Loads a new instance for each channel count, so the mono run inherits nothing from the
        // stereo one. No parameter is set afterwards: the pass-through is checked at the defaults.
        SetUp();
        const auto input = noise (channels, 48000);
        const auto output = render (input);

        ASSERT_EQ (output.getNumChannels(), 2);
        EXPECT_TRUE (bitExact (output, 0, input, 0));
        // The right output is compared with input channel 1 for stereo (2 - 1) and with channel 0
        // for mono (1 - 1).
        EXPECT_TRUE (bitExact (output, 1, input, channels - 1));
        EXPECT_EQ (plugin->instance().getLatencySamples(), 0);
    }
}
