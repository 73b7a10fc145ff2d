#include "BundleFixture.h"
#include "SignalSource.h"
#include "SofaStateImport.h"
#include "state/PluginState.h"
#include "state/StateEnvelope.h"

#include <functional>
#include <string_view>

namespace
{
namespace ps = orvane::PluginState;

bool readable (const juce::MemoryBlock& bytes)
{
    return ps::treeFromBytes (bytes.getData(), (int) bytes.getSize()).isValid();
}

// The saved bytes with a path, as a project that has one holds them.
juce::MemoryBlock withPath (const juce::MemoryBlock& saved)
{
    auto state = ps::treeFromBytes (saved.getData(), (int) saved.getSize());
    state.removeChild (state.getChildWithName (ps::pathType), nullptr);

    orvane::MotionPath path;
    path.anchorPpq = 8.0;
    path.points = { { -1.0f, 0.0f, 0.0f, 0.0 }, { 0.0f, 1.0f, 0.5f, 1.0 }, { 1.0f, 0.0f, 0.0f, 2.0 } };
    state.appendChild (ps::pathToTree (path), nullptr);
    return orvane::StateEnvelope::wrap (*state.createXml());
}

// The custom set's element as the state's text holds it, up to the PATH element after it.
std::string_view customSetText (const juce::MemoryBlock& state)
{
    const std::string_view text (static_cast<const char*> (state.getData()), state.getSize());
    const auto start = text.find ("<CUSTOM_HRTF");
    return text.substr (start, text.find ("<PATH", start) - start);
}

// Where the stored bytes' text starts (after the count and its dot) and ends.
std::pair<size_t, size_t> runtimeDataText (const juce::MemoryBlock& state)
{
    const std::string_view text (static_cast<const char*> (state.getData()), state.getSize());
    const auto start = text.find ('.', text.find ("base64:runtimeData=\"")) + 1;
    return { start, text.find ('"', start) };
}

// A state's bytes with characters of its text replaced (one unless told), or removed when
// `by` is empty; the envelope's length is left as it was, as a damaged file has it.
juce::MemoryBlock replaced (const juce::MemoryBlock& state, size_t at, std::string_view by, size_t count = 1)
{
    juce::MemoryBlock damaged (state);
    damaged.removeSection (at, count);
    damaged.insert (by.data(), by.size(), at);
    return damaged;
}

struct CustomSetDamage
{
    const char* what;
    std::function<juce::MemoryBlock (const juce::MemoryBlock&)> damage;
    // The framework writes a control character back as a character reference.
    bool byteForByte;
};

const std::string_view base64Table = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+";

const CustomSetDamage customSetDamages[] = {
    { "one character of the bytes' text changed to another of the table", [] (const juce::MemoryBlock& state) {
          const auto [start, end] = runtimeDataText (state);
          const auto at = (start + end) / 2;
          const char c = static_cast<const char*> (state.getData())[at];
          return replaced (state, at, base64Table.substr ((base64Table.find (c) + 1) % base64Table.size(), 1));
      }, true },
    { "one character of the bytes' text removed", [] (const juce::MemoryBlock& state) {
          const auto [start, end] = runtimeDataText (state);
          return replaced (state, (start + end) / 2, {});
      }, true },
    { "a control character in the bytes' text", [] (const juce::MemoryBlock& state) {
          const auto [start, end] = runtimeDataText (state);
          return replaced (state, (start + end) / 2, "\x07");
      }, false },
    // No longer the framework's memory-block text (it has no dot): the tree keeps it as text.
    { "text that holds no bytes", [] (const juce::MemoryBlock& state) {
          const std::string_view text (static_cast<const char*> (state.getData()), state.getSize());
          const auto start = text.find ("base64:runtimeData=\"") + 20;
          return replaced (state, start, "illisible", runtimeDataText (state).second - start);
      }, true },
    { "another format version", [] (const juce::MemoryBlock& state) {
          const std::string_view text (static_cast<const char*> (state.getData()), state.getSize());
          return replaced (state, text.find ("formatVersion=\"1\"") + 15, "2");
      }, true },
};

juce::AudioBuffer<float> noise (int samples)
{
    juce::AudioBuffer<float> b;
    juce::String error;
    orvane::host::generateSignal ("noise", 48000.0, 2, samples, 0.5f, b, error);
    return b;
}

bool sameSamples (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    if (a.getNumSamples() != b.getNumSamples() || a.getNumChannels() != b.getNumChannels())
        return false;

    for (int ch = 0; ch < a.getNumChannels(); ++ch)
        if (std::memcmp (a.getReadPointer (ch), b.getReadPointer (ch), sizeof (float) * (size_t) a.getNumSamples()) != 0)
            return false;

    return true;
}

enum class Mutation { flip, truncate, insert };

// One deterministic damage of the bytes: a byte changed, the end cut off, or bytes put in.
juce::MemoryBlock mutate (const juce::MemoryBlock& bytes, Mutation kind, juce::Random& random)
{
    const auto size = (int) bytes.getSize();
    juce::MemoryBlock result (bytes);

    if (kind == Mutation::flip)
        static_cast<juce::uint8*> (result.getData())[random.nextInt (size)] ^= (juce::uint8) (1 + random.nextInt (255));
    else if (kind == Mutation::truncate)
        result.setSize ((size_t) (1 + random.nextInt (size - 1)));
    else
    {
        juce::MemoryBlock inserted ((size_t) (1 + random.nextInt (16)));
        random.fillBitsRandomly (inserted.getData(), inserted.getSize());
        result.insert (inserted.getData(), inserted.getSize(), (size_t) random.nextInt (size + 1));
    }

    return result;
}
} // namespace

// Two hundred damaged copies of a real project: a fresh instance either reads one (and
// saves a state it reads back the same) or hands it back byte for byte, so that saving the
// project again loses nothing; an instance holding the user's state keeps it exactly.
TEST_F (BundleTest, DamagedProjectStatesAreNeverReplacedByDefaults)
{
    setRaw ("x", 0.5);
    setRaw ("smoothOn", 1);
    setRaw ("smoothAmount", 40);
    setRaw ("dryWet", 70);
    plugin->setPluginState (withPath (plugin->getPluginState()));
    const auto project = plugin->getPluginState();
    ASSERT_TRUE (readable (project));

    auto userInstance = std::move (plugin);
    juce::Random random (20261230);
    int refused = 0, read = 0;

    for (int i = 0; i < 200; ++i)
    {
        const auto kind = (Mutation) (i % 3);
        const auto damaged = mutate (project, kind, random);
        const bool readsAsState = readable (damaged);
        (readsAsState ? read : refused)++;

        SetUp(); // a fresh instance, as when the project is reopened
        plugin->setPluginState (damaged);
        const auto saved = plugin->getPluginState();

        if (readsAsState)
        {
            ASSERT_TRUE (readable (saved)) << "mutation " << i;
            SetUp();
            plugin->setPluginState (saved);
            ASSERT_EQ (plugin->getPluginState(), saved) << "mutation " << i;
        }
        else
        {
            ASSERT_EQ (saved, damaged) << "mutation " << i << " (kind " << (int) kind << ")";
            userInstance->setPluginState (damaged);
            ASSERT_EQ (userInstance->getPluginState(), project) << "mutation " << i;
        }
    }

    // Both outcomes are met: cuts are always refused, flips and insertions often read.
    EXPECT_GT (refused, 100);
    EXPECT_GT (read, 10);
}

// A fresh instance hands unread bytes back only until the user changes something; then it
// saves what the user made, and a later refused state no longer replaces it.
TEST_F (BundleTest, UnreadBytesAreHandedBackUntilTheUserChangesSomething)
{
    const auto project = plugin->getPluginState();
    const auto damaged = juce::MemoryBlock (project.getData(), project.getSize() / 2);

    SetUp();
    plugin->setPluginState (damaged);
    EXPECT_EQ (plugin->getPluginState(), damaged);
    EXPECT_EQ (plugin->getPluginState(), damaged); // every save, not only the first

    setRaw ("dryWet", 80);
    const auto changed = plugin->getPluginState();
    ASSERT_TRUE (readable (changed));
    EXPECT_EQ (storedValue ("dryWet"), 80.0);

    plugin->setPluginState (damaged);
    EXPECT_EQ (plugin->getPluginState(), changed);

    // A state read after unread bytes replaces them.
    SetUp();
    plugin->setPluginState (damaged);
    plugin->setPluginState (project);
    EXPECT_EQ (plugin->getPluginState(), project);
}

// A project whose imported set is damaged: a fresh instance and one already playing another
// set both apply the settings with no custom set (the stereo treatment and no latency, never
// the other set) and save the damaged element back as it came, in every later save too,
// until a readable state replaces it.
TEST_F (BundleTest, DamagedCustomSetIsKeptAsItCameAndNeverPlaysAnother)
{
    const juce::File kemar ("/usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa");
    if (! kemar.existsAsFile())
        GTEST_SKIP() << "Debian's libmysofa1 sample file is not installed";

    const auto settingsFrom = [this] (double x)
    {
        SetUp();
        setRaw ("pathOn", 0);
        setRaw ("x", x);
        setRaw ("binauralHQ", 1);
        setRaw ("hrtfProfile", 6);
    };

    const auto input = noise (9600);
    settingsFrom (-1.0);
    const auto withoutSet = render (input);
    ASSERT_EQ (plugin->instance().getLatencySamples(), 0);

    auto project = plugin->getPluginState();
    juce::String error;
    ASSERT_TRUE (orvane::host::importSofaIntoState (project, kemar, error)) << error;

    settingsFrom (1.0);
    auto other = plugin->getPluginState();
    ASSERT_TRUE (orvane::host::importSofaIntoState (other, kemar, error)) << error;

    for (const auto& [what, damage, byteForByte] : customSetDamages)
        for (const bool holdingAnotherSet : { false, true })
        {
            SCOPED_TRACE (std::string (what) + (holdingAnotherSet ? ", an instance playing another set" : ", a fresh instance"));
            const auto damaged = damage (project);
            ASSERT_TRUE (readable (damaged));
            SetUp();

            if (holdingAnotherSet)
            {
                plugin->setPluginState (other);
                render (input);
                ASSERT_EQ (plugin->instance().getLatencySamples(), 96);
            }

            plugin->setPluginState (damaged);
            const auto saved = plugin->getPluginState();
            const auto savedSet = ps::read (saved.getData(), (int) saved.getSize()).customHrtfElement;
            const auto damagedSet = ps::read (damaged.getData(), (int) damaged.getSize()).customHrtfElement;
            ASSERT_NE (savedSet, nullptr);
            EXPECT_TRUE (savedSet->isEquivalentTo (damagedSet.get(), false));
            if (byteForByte)
                EXPECT_EQ (customSetText (saved), customSetText (damaged));

            EXPECT_TRUE (sameSamples (render (input), withoutSet));
            EXPECT_EQ (plugin->instance().getLatencySamples(), 0);
            EXPECT_EQ (plugin->getPluginState(), saved);

            // Saved and reopened, the project is still the same bytes.
            SetUp();
            plugin->setPluginState (saved);
            EXPECT_EQ (plugin->getPluginState(), saved);

            // The intact project ends it: its set plays.
            plugin->setPluginState (project);
            render (input);
            EXPECT_EQ (plugin->instance().getLatencySamples(), 96);
            EXPECT_EQ (plugin->getPluginState(), project);
        }
}
