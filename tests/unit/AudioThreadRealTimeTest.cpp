#include "LockCounter.h"
#include "ProcessorHarness.h"
#include "AllocationCounter.h"
#include "hrtf/RuntimeProfileFormat.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
struct Mode
{
    const char* what;
    std::function<void (PlayingProcessor&)> setUp;
    std::function<void (PlayingProcessor&, int block)> betweenBlocks;
};

void none (PlayingProcessor&, int) {}
} // namespace

// processBlock may take no lock but the short one inside the path snapshot's load,
// once per block, and must not allocate, whatever the mode.
TEST (AudioThreadRealTime, ProcessBlockNeitherAllocatesNorLocks)
{
    const Mode modes[] = {
        { "path draw, looping", [] (PlayingProcessor& p) { p.setRaw ("length", 0); }, none },
        { "path draw, smoothed, once", [] (PlayingProcessor& p) { p.setRaw ("smoothOn", 1); p.setRaw ("loop", 0); }, none },
        { "live draw with replay now",
          [] (PlayingProcessor& p) { p.setRaw ("drawMode", 1); p.processor.anchorCaptureRequested = true; }, none },
        { "source DAW", [] (PlayingProcessor& p) { p.setRaw ("pathOn", 0); p.setRaw ("x", 0.4f); p.setRaw ("y", 0.8f); }, none },
        { "drawing on the canvas",
          [] (PlayingProcessor& p) { p.processor.beginPositionGesture (false); p.processor.setPositionFromUi ({ 0.2f, -0.3f, 0.5f, 0.0 }); },
          none },
        { "next-bar trigger", [] (PlayingProcessor& p) { p.setRaw ("triggerMode", 2); p.processor.pathChanged = true; }, none },
        { "binaural, moving", [] (PlayingProcessor& p) { p.setRaw ("binauralHQ", 1); p.setRaw ("length", 0); }, none },
        { "binaural switched on and off",
          [] (PlayingProcessor&) {},
          [] (PlayingProcessor& p, int block) { p.setRaw ("binauralHQ", (float) (block % 2)); } },
        { "binaural, profile changes",
          [] (PlayingProcessor& p) { p.setRaw ("binauralHQ", 1); },
          [] (PlayingProcessor& p, int block) { p.setRaw ("hrtfProfile", (float) (block % 6)); } },
        { "new path every block",
          [] (PlayingProcessor&) {},
          [] (PlayingProcessor& p, int block) { p.publish ({ { -1, 0, 0, 0 }, { 1, (float) block / 100.0f, 0, 1 } }); } },
        { "transport stopped", [] (PlayingProcessor& p) { p.head.playing = false; }, none },
    };

    for (const auto& mode : modes)
    {
        SCOPED_TRACE (mode.what);
        PlayingProcessor p;
        mode.setUp (p);
        const bool playing = mode.what != std::string ("transport stopped");
        p.block (0.0, playing); // the first block may settle parameter smoothing

        constexpr int blocks = 100;
        size_t allocations = 0, locks = 0;

        for (int b = 1; b <= blocks; ++b)
        {
            mode.betweenBlocks (p, b);
            p.head.ppq = b * 0.02;
            p.head.playing = playing;
            juce::FloatVectorOperations::fill (p.buffer.getWritePointer (0), 0.5f, p.blockSize);
            juce::FloatVectorOperations::fill (p.buffer.getWritePointer (1), -0.5f, p.blockSize);

            const orvane::test::AllocationCounter allocationCounter;
            const orvane::test::LockCounter lockCounter;
            p.processor.processBlock (p.buffer, p.midi);
            allocations += allocationCounter.getCount();
            locks += lockCounter.getCount();
        }

        EXPECT_EQ (allocations, 0u);
        EXPECT_EQ (locks, (size_t) blocks); // the snapshot load, once per block
    }
}

// A project state that selects a custom set and carries one.
juce::MemoryBlock stateWithCustomSet (float tapValue)
{
    std::vector<float> body (orvane::RuntimeProfileFormat::bodyValueCount (320), 0.0f);
    for (size_t i = 0; i < body.size(); i += 320)
        body[i + 20] = tapValue;

    OrvaneAudioProcessor source;
    for (const auto& [id, raw] : { std::pair<const char*, float> { "binauralHQ", 1 }, { "hrtfProfile", 6 }, { "length", 0 } })
    {
        auto* p = source.parameterState.getParameter (id);
        p->setValueNotifyingHost (p->convertTo0to1 (raw));
    }

    auto state = source.parameterState.copyState();
    juce::ValueTree custom ("CUSTOM_HRTF");
    custom.setProperty ("formatVersion", 1, nullptr);
    custom.setProperty ("runtimeData", orvane::encodeRuntimeProfile (body), nullptr);
    state.appendChild (custom, nullptr);

    juce::ValueTree path ("PATH");
    for (const float x : { -1.0f, 1.0f })
    {
        juce::ValueTree point ("P");
        point.setProperty ("x", x, nullptr);
        point.setProperty ("beat", x > 0 ? 1 : 0, nullptr);
        path.appendChild (point, nullptr);
    }
    state.appendChild (path, nullptr);

    juce::MemoryBlock bytes;
    juce::AudioProcessor::copyXmlToBinary (*state.createXml(), bytes);
    return bytes;
}

TEST (AudioThreadRealTime, BinauralRenderingStaysRealTimeWhileCustomSetsArrive)
{
    PlayingProcessor p;
    const auto first = stateWithCustomSet (1.0f);
    p.processor.setStateInformation (first.getData(), (int) first.getSize());
    p.processor.prepareToPlay (p.rate, p.blockSize);
    p.block (0.0);
    ASSERT_EQ (p.processor.getLatencySamples(), 96);

    // Another thread restores projects with new custom sets while audio runs.
    std::atomic<bool> done { false };
    std::thread loader ([&]
    {
        for (int i = 0; i < 6 && ! done; ++i)
        {
            const auto next = stateWithCustomSet (0.5f + 0.1f * (float) i);
            p.processor.setStateInformation (next.getData(), (int) next.getSize());
        }
        done = true;
    });

    size_t allocations = 0, locks = 0, blocks = 0;
    float loudest = 0.0f;

    while (! done || blocks < 50)
    {
        ++blocks;
        p.head.ppq = (double) blocks * 0.02;
        juce::FloatVectorOperations::fill (p.buffer.getWritePointer (0), 0.5f, p.blockSize);
        juce::FloatVectorOperations::fill (p.buffer.getWritePointer (1), 0.5f, p.blockSize);

        const orvane::test::AllocationCounter allocationCounter;
        const orvane::test::LockCounter lockCounter;
        p.processor.processBlock (p.buffer, p.midi);
        allocations += allocationCounter.getCount();
        locks += lockCounter.getCount();
        loudest = std::max (loudest, p.buffer.getMagnitude (0, 0, p.blockSize));
    }

    loader.join();
    EXPECT_EQ (allocations, 0u);
    EXPECT_EQ (locks, blocks);
    EXPECT_GT (loudest, 0.1f); // the custom sets were heard
}

TEST (AudioThreadRealTime, CountersSeeAllocationsAndLocksOnThisThread)
{
    const orvane::test::AllocationCounter allocations;
    const orvane::test::LockCounter locks;

    juce::HeapBlock<float> heap (64); // malloc, not operator new
    static_cast<volatile float*> (heap.get())[3] = 1.0f;
    std::mutex m;
    m.lock();
    m.unlock();

    EXPECT_GE (allocations.getCount(), 1u);
    EXPECT_GE (locks.getCount(), 1u);
}
