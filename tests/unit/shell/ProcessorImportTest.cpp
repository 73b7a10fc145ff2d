/*
 * Takes a SOFA file through the processor's asynchronous import: a finished conversion, refusals,
 * cancellation by starting audio, destruction midway and the reload of a stored set. The tests
 * hand importCustomSofaAsync a callback that writes into a Completion, then run the message loop
 * until an accepted import has reported. A refusal reports inside the call itself. The fixture
 * skips its tests when the sample file is absent.
 */
#include "hrtf/SofaTestSupport.h"
#include "shell/ProcessorHarness.h"

#include <gtest/gtest.h>

namespace
{
using orvane::SofaImportReason;

const juce::File kemar ("/usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa");

// The call count is kept beside the outcome so that a test can tell one completion from none or
// two. The callback captures this, so the object must neither move nor die while an import may
// still report to it.
struct Completion
{
    int calls = 0;
    orvane::SofaImportOutcome outcome;

    orvane::OrvaneAudioProcessor::ImportCompletion callback()
    {
        return [this] (orvane::SofaImportOutcome o)
        {
            ++calls;
            outcome = o;
        };
    }

    // Runs the message loop until the completion has run: a second here, minutes in a
    // checked build on busy cores.
    void waitForIt()
    {
        // At most 30000 turns of 10 ms, about five minutes. On a timeout calls is still 0 and the
        // loop ends, so the test goes on to its checks and does not hang.
        for (int i = 0; i < 30000 && calls == 0; ++i)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
    }
};

// The returned pointer points into the tree that holder owns, so the caller must keep holder alive
// while using it. It is null when the saved state holds no custom set.
juce::XmlElement* customElement (orvane::OrvaneAudioProcessor& p, std::unique_ptr<juce::XmlElement>& holder)
{
    juce::MemoryBlock state;
    p.getStateInformation (state);
    holder = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    return holder->getChildByName ("CUSTOM_HRTF");
}

class ProcessorImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so a machine without the file
        // reports a skip and not a failure.
        if (! kemar.existsAsFile())
            GTEST_SKIP() << "Debian's libmysofa1 sample file is not installed";
    }
};
} // namespace

TEST_F (ProcessorImport, ConvertsInstallsAndStoresTheSet)
{
    PlayingProcessor p;
    // A block with the transport stopped comes first, because an import is refused while it plays.
    p.block (0.0, false);
    Completion done;
    p.processor.importCustomSofaAsync (kemar, done.callback());
    EXPECT_TRUE (p.processor.isSofaImportInProgress());
    done.waitForIt();

    ASSERT_EQ (done.calls, 1);
    EXPECT_EQ (done.outcome.reason, SofaImportReason::imported);
    EXPECT_EQ (done.outcome.displayName, "MIT_KEMAR_normal_pinna");
    EXPECT_FALSE (p.processor.isSofaImportInProgress());
    EXPECT_EQ (p.processor.getCustomHrtfName(), "MIT_KEMAR_normal_pinna");

    std::unique_ptr<juce::XmlElement> xml;
    const auto* custom = customElement (p.processor, xml);
    ASSERT_NE (custom, nullptr);
    EXPECT_EQ (custom->getStringAttribute ("sourceSha256").length(), 64);
    // containsOnly also accepts an empty string, so the length check above is needed too: a
    // SHA-256 is 32 bytes, hence 64 hex digits.
    EXPECT_TRUE (custom->getStringAttribute ("sourceSha256").containsOnly ("0123456789abcdef"));

    // The custom set renders at once: from the front, sound at both ears.
    p.setRaw ("pathOn", 0);
    p.setRaw ("binauralHQ", 1);
    p.setRaw ("hrtfProfile", 6);
    // At 120 bpm a block of 480 samples lasts 0.02 beats, so the two blocks are contiguous. Each
    // call refills the buffer, so the magnitudes below are those of the second block only, after
    // the first has taken in the new settings.
    p.block (0.0);
    p.block (0.02);
    EXPECT_GT (p.buffer.getMagnitude (0, 0, p.blockSize), 0.01f);
    EXPECT_GT (p.buffer.getMagnitude (1, 0, p.blockSize), 0.01f);
}

TEST_F (ProcessorImport, IsRefusedAtOnceWhilePlayingOrBusy)
{
    PlayingProcessor p;

    p.block (0.0, true);
    Completion whilePlaying;
    p.processor.importCustomSofaAsync (kemar, whilePlaying.callback());
    EXPECT_EQ (whilePlaying.calls, 1); // before returning
    EXPECT_EQ (whilePlaying.outcome.reason, SofaImportReason::transportRunning);

    p.block (0.0, false);
    Completion first, second;
    p.processor.importCustomSofaAsync (kemar, first.callback());
    p.processor.importCustomSofaAsync (kemar, second.callback());
    EXPECT_EQ (second.calls, 1);
    // A second import during a conversion gets the same reason as a running transport, although
    // the transport is stopped here. The first import must still finish normally.
    EXPECT_EQ (second.outcome.reason, SofaImportReason::transportRunning);
    first.waitForIt();
    EXPECT_TRUE (first.outcome.succeeded());
}

TEST_F (ProcessorImport, IsCancelledWhenAudioStartsDuringTheConversion)
{
    struct Case { const char* what; std::function<void (PlayingProcessor&)> interrupt; };
    const Case cases[] = {
        { "preparation", [] (PlayingProcessor& p) { p.processor.prepareToPlay (44100.0, 256); } },
        { "transport start", [] (PlayingProcessor& p) { p.block (1.0, true); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        PlayingProcessor p;
        p.block (0.0, false);
        Completion done;
        p.processor.importCustomSofaAsync (kemar, done.callback());
        c.interrupt (p); // the conversion takes far longer than this
        done.waitForIt();

        ASSERT_EQ (done.calls, 1);
        EXPECT_EQ (done.outcome.reason, SofaImportReason::cancelledByAudioStart);
        // A cancelled import must leave nothing behind, neither a name nor an element in the saved
        // state.
        EXPECT_TRUE (p.processor.getCustomHrtfName().isEmpty());
        std::unique_ptr<juce::XmlElement> xml;
        EXPECT_EQ (customElement (p.processor, xml), nullptr);
    }
}

TEST_F (ProcessorImport, DestroyingThePluginDuringAConversionRunsNoCompletion)
{
    // Declared outside the inner scope so that it outlives the processor: a completion that ran
    // late would still be counted in a live object.
    Completion done;
    {
        orvane::OrvaneAudioProcessor processor;
        processor.importCustomSofaAsync (kemar, done.callback());
    }

    // About a second of message loop gives a completion still queued after the destruction its
    // chance to show up in the count.
    for (int i = 0; i < 100; ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

    EXPECT_EQ (done.calls, 0);
}

TEST_F (ProcessorImport, StoredSetLoadedBeforePreparationIsInstalledByIt)
{
    juce::MemoryBlock saved;
    {
        // The source instance is gone before the restore begins, so the saved bytes are all that
        // carries the set across.
        PlayingProcessor source;
        source.block (0.0, false);
        Completion done;
        source.processor.importCustomSofaAsync (kemar, done.callback());
        done.waitForIt();
        ASSERT_TRUE (done.outcome.succeeded());
        source.setRaw ("binauralHQ", 1);
        source.setRaw ("hrtfProfile", 6);
        source.setRaw ("pathOn", 0);
        source.processor.getStateInformation (saved);
    }

    orvane::OrvaneAudioProcessor restored;
    restored.setStateInformation (saved.getData(), (int) saved.getSize());
    // The name is known as soon as the state is loaded, before any preparation.
    EXPECT_EQ (restored.getCustomHrtfName(), "MIT_KEMAR_normal_pinna");

    restored.prepareToPlay (48000.0, 512);
    EXPECT_EQ (restored.getLatencySamples(), 96); // binaural with the custom set
}
