/*
 * Plays a processor block by block and checks that the thread calling processBlock neither
 * allocates nor locks, first over a table of modes, then, with processWhile, while a second thread
 * replaces paths, sets and settings or sends head poses. The counters are created right before
 * each processBlock call and read right after it, so preparing the input stays out of the figures,
 * and the second thread's allocations fall on its own counts. The concurrent checks also expect no
 * frees and an audible output, since silence would prove little. Two further tests bound the
 * memory held after many loads and check the counters themselves.
 */
#include "LockCounter.h"
#include "shell/ProcessorHarness.h"
#include "AllocationCounter.h"
#include "hrtf/FactoryHrtfSets.h"
#include "hrtf/RuntimeProfileFormat.h"
#include "TemporaryHome.h"
#include "UdpPorts.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <thread>

namespace
{
// One row of the table: setUp runs once before the first block, betweenBlocks before each measured
// block. Both run outside the counters, so they may allocate and lock.
struct Mode
{
    const char* what;
    std::function<void (PlayingProcessor&)> setUp;
    std::function<void (PlayingProcessor&, int block)> betweenBlocks;
};

void none (PlayingProcessor&, int) {}
} // namespace

// processBlock never allocates or locks, whatever the mode.
TEST (AudioThreadRealTime, ProcessBlockNeitherAllocatesNorLocks)
{
    const Mode modes[] = {
        { "path draw, looping", [] (PlayingProcessor& p) { p.setRaw ("length", 0); }, none },
        { "path draw, smoothed, once", [] (PlayingProcessor& p) { p.setRaw ("smoothOn", 1); p.setRaw ("loop", 0); }, none },
        { "live draw with replay now",
          [] (PlayingProcessor& p) { p.setRaw ("drawMode", 1); p.processor.getEditorLink().requestAnchorCapture(); }, none },
        { "source DAW", [] (PlayingProcessor& p) { p.setRaw ("pathOn", 0); p.setRaw ("x", 0.4f); p.setRaw ("y", 0.8f); }, none },
        { "drawing on the canvas",
          [] (PlayingProcessor& p) { p.processor.beginPositionGesture (false); p.processor.setPositionFromUi ({ 0.2f, -0.3f, 0.5f, 0.0 }); },
          none },
        { "next-bar trigger", [] (PlayingProcessor& p) { p.setRaw ("triggerMode", 2); p.processor.getEditorLink().requestRestart(); }, none },
        { "binaural, moving", [] (PlayingProcessor& p) { p.setRaw ("binauralHQ", 1); p.setRaw ("length", 0); }, none },
        { "binaural switched on and off",
          [] (PlayingProcessor&) {},
          [] (PlayingProcessor& p, int block) { p.setRaw ("binauralHQ", (float) (block % 2)); } },
        { "binaural, profile changes",
          [] (PlayingProcessor& p) { p.setRaw ("binauralHQ", 1); },
          [] (PlayingProcessor& p, int block) {
              // The remainder keeps the index inside the table, so the hundred blocks go round the
              // embedded profiles and each block asks for the next one.
              p.setRaw ("hrtfProfile", (float) orvane::factoryHrtfSets[block % orvane::embeddedHrtfProfileCount].choice);
          } },
        { "new path every block",
          [] (PlayingProcessor&) {},
          [] (PlayingProcessor& p, int block) { p.publish ({ { -1, 0, 0, 0 }, { 1, (float) block / 100.0f, 0, 1 } }); } },
        { "transport stopped", [] (PlayingProcessor& p) { p.head.playing = false; }, none },
    };

    for (const auto& mode : modes)
    {
        SCOPED_TRACE (mode.what);
        // A fresh processor for each mode, so that no parameter or path carries over from the one
        // before.
        PlayingProcessor p;
        mode.setUp (p);
        // The label also decides the behaviour: this text must match the table's last row, or that
        // mode would run with the transport playing, since the loop sets head.playing again for
        // every block. Wrapping one side in std::string compares the characters, not the pointers.
        const bool playing = mode.what != std::string ("transport stopped");
        p.block (0.0, playing); // the first block may settle parameter smoothing

        constexpr int blocks = 100;
        size_t allocations = 0, locks = 0;

        for (int b = 1; b <= blocks; ++b)
        {
            mode.betweenBlocks (p, b);
            p.head.ppq = b * 0.02;
            p.head.playing = playing;
            // processBlock writes its output over its input, so both channels are filled again for
            // each block.
            juce::FloatVectorOperations::fill (p.buffer.getWritePointer (0), 0.5f, p.blockSize);
            juce::FloatVectorOperations::fill (p.buffer.getWritePointer (1), -0.5f, p.blockSize);

            // Created only now, after the mode's change and the fill, so that nothing but
            // processBlock is counted.
            const orvane::test::AllocationCounter allocationCounter;
            const orvane::test::LockCounter lockCounter;
            p.processor.processBlock (p.buffer, p.midi);
            allocations += allocationCounter.getCount();
            locks += lockCounter.getCount();
        }

        EXPECT_EQ (allocations, 0u);
        EXPECT_EQ (locks, 0u);
    }
}

// A project state that selects a custom set and carries one.
juce::MemoryBlock stateWithCustomSet (float tapValue)
{
    // All zeros but for one value in each run of 320, at index 20: positions 20, 340, 660 and so
    // on. Each run is thus a single impulse whose height is tapValue, which makes sets built with
    // different values differ.
    std::vector<float> body (orvane::RuntimeProfileFormat::bodyValueCount (320), 0.0f);
    for (size_t i = 0; i < body.size(); i += 320)
        body[i + 20] = tapValue;

    orvane::OrvaneAudioProcessor source;
    for (const auto& [id, raw] : { std::pair<const char*, float> { "binauralHQ", 1 }, { "hrtfProfile", 6 }, { "length", 0 } })
        orvane::test::setRaw (source, id, raw);

    // The children are added to a copy of the state, so the source processor itself never takes on
    // the custom set or the path.
    auto state = source.getParameterState().copyState();
    juce::ValueTree custom ("CUSTOM_HRTF");
    custom.setProperty ("formatVersion", 1, nullptr);
    custom.setProperty ("runtimeData", orvane::encodeRuntimeProfile (body), nullptr);
    state.appendChild (custom, nullptr);

    // Two points, x = -1 at beat 0 and x = 1 at beat 1, so the source moves while the set plays.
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

// Blocks of a binaural custom set on the test's thread, while `work` runs on another
// thread; counts what the audio thread did.
struct AudioThreadCounts
{
    size_t blocks = 0, allocations = 0, frees = 0, locks = 0;
    // Peak of the first channel over the blocks played; it lets a test tell real output from
    // silence.
    float loudest = 0.0f;
};

// The calling thread plays the audio role, so the thread-local counters see its blocks only. work
// must not touch what this loop uses without synchronisation: the head, the buffer and the MIDI.
AudioThreadCounts processWhile (PlayingProcessor& p, const std::function<void()>& work)
{
    std::atomic<bool> done { false };
    std::thread other ([&] { work(); done = true; });

    AudioThreadCounts counts;

    // Blocks go on until the work has ended and at least 50 have been played: if work returns
    // during block 3, 47 more follow.
    while (! done || counts.blocks < 50)
    {
        ++counts.blocks;
        p.head.ppq = (double) counts.blocks * 0.02;
        juce::FloatVectorOperations::fill (p.buffer.getWritePointer (0), 0.5f, p.blockSize);
        juce::FloatVectorOperations::fill (p.buffer.getWritePointer (1), 0.5f, p.blockSize);

        const orvane::test::AllocationCounter allocationCounter;
        const orvane::test::LockCounter lockCounter;
        p.processor.processBlock (p.buffer, p.midi);
        counts.allocations += allocationCounter.getCount();
        counts.frees += allocationCounter.getFreeCount();
        counts.locks += lockCounter.getCount();
        counts.loudest = std::max (counts.loudest, p.buffer.getMagnitude (0, 0, p.blockSize));
    }

    // The thread holds references to done and work, and destroying a joinable std::thread ends the
    // process, so it is joined before returning. The join also makes what work wrote visible to
    // the caller.
    other.join();
    return counts;
}

// Loads the state before preparing, then plays one block, so that first-block work is over before
// a test starts counting. Returns p so that a check can be chained to the call.
PlayingProcessor& withCustomSetPlaying (PlayingProcessor& p)
{
    const auto first = stateWithCustomSet (1.0f);
    p.processor.setStateInformation (first.getData(), (int) first.getSize());
    p.processor.prepareToPlay (p.rate, p.blockSize);
    p.block (0.0);
    return p;
}

// Paths and custom sets replaced while the audio thread holds them are never freed there.
TEST (AudioThreadRealTime, NeverAllocatesFreesOrLocksWhilePathsAndCustomSetsAreReplaced)
{
    PlayingProcessor p;
    ASSERT_EQ (withCustomSetPlaying (p).processor.getLatencySamples(), 96);

    // Built before the audio starts. The four sets have impulses of 0.5, 0.6, 0.7 and 0.8, so each
    // load brings a set different from the last.
    std::vector<juce::MemoryBlock> states;
    for (int i = 0; i < 4; ++i)
        states.push_back (stateWithCustomSet (0.5f + 0.1f * (float) i));

    const auto counts = processWhile (p, [&]
    {
        for (int i = 0; i < 4000; ++i)
        {
            p.publish ({ { -1, 0, 0, 0 }, { 1, (float) (i % 100) / 100.0f, 0, 1 }, { 0, 1, 0, 2 } });

            // Every 40th path comes with a state, 100 loads in all; i / 40 numbers the load, so i
            // = 160 gives load 4 and wraps round to the first state.
            if (i % 40 == 0)
            {
                const auto& next = states[(size_t) (i / 40) % states.size()];
                p.processor.setStateInformation (next.getData(), (int) next.getSize());
            }
        }
    });

    EXPECT_EQ (counts.allocations, 0u);
    EXPECT_EQ (counts.frees, 0u);
    EXPECT_EQ (counts.locks, 0u);
    EXPECT_GT (counts.loudest, 0.1f); // the custom sets were heard
}

// Instances created, prepared at the rate in use and at others, and destroyed on another
// thread share and free sets meanwhile; the audio thread of the one playing sees none of it.
TEST (AudioThreadRealTime, NeverAllocatesFreesOrLocksWhileOtherInstancesComeAndGo)
{
    PlayingProcessor p;
    p.setRaw ("binauralHQ", 1);
    p.setRaw ("length", 0);
    p.block (0.0);

    // A plain int is enough: only the other thread writes it, and it is read here after the join.
    int instances = 0;
    const auto counts = processWhile (p, [&]
    {
        for (const double rate : { 48000.0, 96000.0, 44100.0, 192000.0, 48000.0, 88200.0 })
        {
            auto other = std::make_unique<orvane::OrvaneAudioProcessor>();
            other->prepareToPlay (rate, 512);
            other.reset();
            ++instances;
        }
    });

    EXPECT_EQ (instances, 6);
    EXPECT_EQ (counts.allocations, 0u);
    EXPECT_EQ (counts.frees, 0u);
    EXPECT_EQ (counts.locks, 0u);
    EXPECT_GT (counts.loudest, 0.1f);
}

// The aligned interpolation switched on and off from the window, its sets built in the
// background, and custom sets installed with their aligned forms, while the set changes.
TEST (AudioThreadRealTime, NeverAllocatesFreesOrLocksWhileTheInterpolationChanges)
{
    PlayingProcessor p;
    withCustomSetPlaying (p);
    const auto custom = stateWithCustomSet (0.7f);

    const auto counts = processWhile (p, [&]
    {
        for (int i = 0; i < 40; ++i)
        {
            // Goes through choices 0 to 6, the last being the one stateWithCustomSet selects. The
            // switch below repeats on, on, off; as 7 and 3 share no factor, 21 passes meet every
            // pairing of the two, and the loop makes 40.
            p.setRaw ("hrtfProfile", (float) (i % 7));
            p.processor.setAlignedInterpolation (i % 3 != 2, orvane::OrvaneAudioProcessor::FormBuild::inBackground);

            if (i % 10 == 0)
                p.processor.setStateInformation (custom.getData(), (int) custom.getSize());
        }

        p.processor.setAlignedInterpolation (true);
    });

    EXPECT_EQ (counts.allocations, 0u);
    EXPECT_EQ (counts.frees, 0u);
    EXPECT_EQ (counts.locks, 0u);
    EXPECT_GT (counts.loudest, 0.1f);
}

// A tracker sending thousands of poses, recentring and inverts switched meanwhile: the
// audio thread only reads the pose.
TEST (AudioThreadRealTime, NeverAllocatesFreesOrLocksWhileTheHeadTurns)
{
    // Declared first, so it is destroyed last and outlives the processor and its tracker.
    const TemporaryHome home;
    const int port = freeUdpPort();
    orvane::HeadTrackingSettings settings;
    settings.enabled = true;
    settings.port = port;
    // Saved before the processor is made: the check below expects the tracker to be listening
    // already, with no setSettings call in between.
    ASSERT_TRUE (settings.save (orvane::HeadTrackingSettings::defaultFile()).wasOk());

    PlayingProcessor p;
    auto& tracker = p.processor.getHeadTracker();
    ASSERT_EQ (tracker.getStatus().state, orvane::HeadTracker::State::listening);
    p.setRaw ("binauralHQ", 1);
    p.setRaw ("length", 0);
    p.block (0.0);

    const auto counts = processWhile (p, [&]
    {
        juce::OSCSender sender;
        sender.connect ("127.0.0.1", port);

        for (int i = 0; i < 4000; ++i)
        {
            // The first angle runs from 0 to 359 and the second from -30 to 29: message 75 carries
            // 75, -15 and 5.
            sender.send ("/tracker/ypr", (float) (i % 360), (float) (i % 60) - 30.0f, 5.0f);
            if (i % 500 == 0)
            {
                // Happens eight times, at messages 0, 500 and so on up to 3500. From here until
                // the join only this thread uses settings.
                tracker.recentre();
                settings.invertYaw = ! settings.invertYaw;
                tracker.setSettings (settings);
            }
        }

        // UDP delivery is neither immediate nor certain, so the work, and with it the block loop,
        // goes on until the tracker has taken at least one message. Otherwise the blocks might end
        // without a pose having arrived.
        while (tracker.getAcceptedMessageCount() == 0)
            juce::Thread::yield();
    });

    EXPECT_EQ (counts.allocations, 0u);
    EXPECT_EQ (counts.frees, 0u);
    EXPECT_EQ (counts.locks, 0u);
    EXPECT_GT (counts.loudest, 0.1f);
}

// Replaced custom sets are released as soon as no block can hold them.
TEST (AudioThreadRealTime, MemoryStaysFlatOverManyCustomSetLoads)
{
    PlayingProcessor p;
    withCustomSetPlaying (p);
    const auto state = stateWithCustomSet (0.7f);
    // Converted to double before subtracting, so that a heap that shrank gives a negative growth
    // and not a huge unsigned number.
    const auto inUse = [] { return (double) mallinfo2().uordblks; };

    const double before = inUse();
    processWhile (p, [&]
    {
        for (int i = 0; i < 200; ++i)
            p.processor.setStateInformation (state.getData(), (int) state.getSize());
    });
    const double grown = inUse() - before;

    // One prepared set at 48 kHz: 684 directions, two ears, 320 taps.
    const double setBytes = 684.0 * 2.0 * 320.0 * sizeof (float);
    RecordProperty ("grownBytes", juce::String (grown, 0).toStdString());
    // A set is 684 * 2 * 320 * 4 = 1,751,040 bytes, so the limit is about 5.3 MB. The slack covers
    // sets still waiting to be released, while keeping all 200 would take some 350 MB.
    EXPECT_LT (grown, 3.0 * setBytes);
}

// Checks the counters themselves, because the zeros expected elsewhere mean nothing if a counter
// misses events. Results are copied to locals inside the scope and compared after it, so the test
// framework's own allocations stay out.
TEST (AudioThreadRealTime, CountersSeeAllocationsFreesAndLocksOnThisThread)
{
    size_t allocated = 0, freedWhileHeld = 0, freed = 0, locked = 0;

    {
        const orvane::test::AllocationCounter allocations;
        const orvane::test::LockCounter locks;

        {
            juce::HeapBlock<float> heap (64); // malloc, not operator new
            // The volatile write, like the volatile pointer below, keeps the optimiser from
            // removing an allocation whose memory is otherwise unused.
            static_cast<volatile float*> (heap.get())[3] = 1.0f;
            freedWhileHeld = allocations.getFreeCount();
        }
        int* volatile number = new int (3);
        delete number;
        std::mutex m;
        m.lock();
        m.unlock();

        allocated = allocations.getCount();
        freed = allocations.getFreeCount();
        locked = locks.getCount();
    }

    // One for the HeapBlock's malloc and one for new int, which reaches malloc through operator
    // new yet must count once.
    EXPECT_EQ (allocated, 2u);
    EXPECT_EQ (freedWhileHeld, 0u);
    EXPECT_EQ (freed, 2u);
    EXPECT_GE (locked, 1u);
}
