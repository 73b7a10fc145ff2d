#include "BundleFixture.h"
#include "state/PluginState.h"
#include "state/StateEnvelope.h"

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
