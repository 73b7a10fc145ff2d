// orvane_stress [SECONDS]: sixteen plug-in instances, each on an audio thread of its own,
// while the main thread acts as a host's message thread. The audio threads play random
// block sizes (0 to 8192) with random automation of every parameter, bad samples now and
// then, and re-prepare at other rates; the message thread loads states with and without a
// custom HRTF set, starts SOFA imports and abandons them (a window closed, an instance
// deleted), and opens and closes windows (run it under Xvfb). Fails on a non-finite or
// out-of-bound sample, any allocation or blocking call inside processBlock, or a heap that
// keeps growing after the warm-up; prints the figures.
#include "AllocationCounter.h"
#include "LockCounter.h"
#include "PlayingHead.h"
#include "shell/PluginProcessor.h"
#include "ui/PluginEditor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <X11/Xlib.h>
#include <sys/resource.h>

#include <atomic>
#include <malloc.h>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <thread>
#include <vector>

namespace
{
constexpr int instanceCount = 16;
constexpr int maxBlock = 8192;
constexpr double rates[] = { 22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 192000.0 };
// A clean input never exceeds 1; through gains, HRTFs and the mix no output gets near this.
constexpr float cleanOutputBound = 64.0f;
// Bad input is limited to +60 dBFS before anything else sees it.
constexpr float badOutputBound = 1.0e5f;
constexpr double warmUpShare = 0.25;
// Heap growth allowed from the warm-up to the end, every instance settled both times:
// JUCE's caches and the message queue, not a leak of instances, sets, paths or windows.
constexpr double allowedHeapGrowthMiB = 8.0;

const juce::File kemar ("/usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa");

constexpr double mebibyte = 1048576.0;

double processResidentMiB()
{
    long pages = 0, resident = 0;
    if (auto* f = std::fopen ("/proc/self/statm", "r"))
    {
        if (std::fscanf (f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose (f);
    }
    return (double) resident * (double) sysconf (_SC_PAGESIZE) / mebibyte;
}

// What the program holds on the heap is what tells a leak; resident memory also carries
// the allocator's slack across sixteen threads' heaps, reported beside it.
struct Memory
{
    static Memory now()
    {
        malloc_trim (0);
        return { (double) orvane::test::AllocationCounter::heapBytesInUse() / mebibyte, processResidentMiB() };
    }

    double heapMiB = 0.0, residentMiB = 0.0;
};

struct Failures
{
    std::atomic<long> nonFinite { 0 }, outOfBound { 0 }, allocations { 0 }, locks { 0 };
    std::atomic<long> blocks { 0 }, samples { 0 }, prepares { 0 }, badBlocks { 0 };
};

// One instance and its audio thread. The message thread may ask the audio thread to hold
// (a host stopping the engine) to delete and recreate the instance.
class Lane
{
public:
    Lane (int index, Failures& f) : failures (f), random ((unsigned) (1234 + index)) { create(); }

    ~Lane()
    {
        stop();
        delete processor.load();
    }

    void start() { thread = std::thread ([this] { run(); }); }

    void stop()
    {
        running = false;
        if (thread.joinable())
            thread.join();
    }

    // The message thread stops the audio thread between blocks, as a host stopping its engine.
    void hold()
    {
        holdRequested = true;
        while (running && ! held)
            std::this_thread::sleep_for (std::chrono::microseconds (200));
    }

    // The audio thread prepares again at a rate of its choosing when it resumes.
    void release()
    {
        prepared = false;
        holdRequested = false;
        while (running && held)
            std::this_thread::sleep_for (std::chrono::microseconds (200));
    }

    void recreate()
    {
        hold();
        delete processor.load();
        create();
        release();
    }

    orvane::OrvaneAudioProcessor& get() { return *processor.load(); }

private:
    void create()
    {
        auto* p = new orvane::OrvaneAudioProcessor();
        p->setPlayHead (&head);
        processor = p;
    }

    void run()
    {
        // Sixteen unpaced audio threads would starve the message thread on a machine with few
        // cores (windows then take minutes to paint); at the lowest priority they still run
        // beside it whenever it waits. On Linux the call applies to the calling thread only.
        setpriority (PRIO_PROCESS, 0, 19);
        juce::AudioBuffer<float> buffer (2, maxBlock);
        juce::MidiBuffer midi;
        std::uniform_real_distribution<float> unit (0.0f, 1.0f);

        while (running)
        {
            if (holdRequested)
            {
                held = true;
                while (holdRequested && running)
                    std::this_thread::sleep_for (std::chrono::microseconds (200));
                held = false;
                continue;
            }

            auto& p = *processor.load();

            if (! prepared || random() % 400 == 0)
            {
                p.releaseResources();
                rate = rates[random() % std::size (rates)];
                p.prepareToPlay (rate, maxBlock);
                prepared = true;
                ++failures.prepares;
            }

            // The host's automation, as a VST3 wrapper hands it over between blocks.
            for (auto* parameter : p.getParameters())
                if (random() % 4 == 0)
                {
                    parameter->setValue (unit (random));
                    parameter->sendValueChangedMessageToListeners (parameter->getValue());
                }

            const int n = random() % 16 == 0 ? 0 : (int) (random() % (maxBlock + 1));
            const bool bad = random() % 32 == 0;
            fill (buffer, n, bad);
            head.ppq += (double) n / rate * 2.0;

            juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), 2, n);
            {
                const orvane::test::AllocationCounter allocations;
                const orvane::test::LockCounter locks;
                p.processBlock (block, midi);
                failures.allocations += (long) (allocations.getCount() + allocations.getFreeCount());
                failures.locks += (long) locks.getCount();
            }

            check (block, bad);
            ++failures.blocks;
            failures.samples += n;
            failures.badBlocks += bad ? 1 : 0;
        }
    }

    void fill (juce::AudioBuffer<float>& buffer, int n, bool bad)
    {
        std::uniform_real_distribution<float> noise (-1.0f, 1.0f);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < n; ++i)
                buffer.setSample (ch, i, 0.5f * noise (random));

        if (! bad || n == 0)
            return;

        constexpr float badValues[] = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                        -std::numeric_limits<float>::infinity(), 1.0e30f, -1.0e30f,
                                        std::numeric_limits<float>::denorm_min() };
        for (int k = 0; k < 8; ++k)
            buffer.setSample ((int) (random() % 2), (int) (random() % (unsigned) n), badValues[random() % std::size (badValues)]);
    }

    // A bad sample may ring through the responses and the latency for a while after it.
    void check (const juce::AudioBuffer<float>& block, bool bad)
    {
        const int n = block.getNumSamples();
        const auto settling = (long) (2.0 * 320.0 * rate / 48000.0) + 4096;
        samplesSinceBad = bad ? 0 : samplesSinceBad + n;
        const float bound = samplesSinceBad - n < settling ? badOutputBound : cleanOutputBound;

        for (int ch = 0; ch < block.getNumChannels(); ++ch)
            for (int i = 0; i < n; ++i)
            {
                const float v = block.getSample (ch, i);
                if (! std::isfinite (v))
                    ++failures.nonFinite;
                else if (std::abs (v) > bound && failures.outOfBound++ < 10)
                    std::fprintf (stderr, "stress: sample %g at %d/%d, rate %g, %ld samples after bad input\n", v,
                                  i, n, rate, samplesSinceBad);
            }
    }

    Failures& failures;
    std::mt19937 random;
    // Advanced and read on this lane's audio thread only.
    orvane::test::PlayingHead head;
    std::atomic<orvane::OrvaneAudioProcessor*> processor { nullptr };
    std::thread thread;
    std::atomic<bool> running { true }, holdRequested { false }, held { false };
    bool prepared = false;
    long samplesSinceBad = 1L << 40;
    double rate = 48000.0;
};

// What the message thread does to the instances, one action at a time.
class Host
{
public:
    Host (std::vector<std::unique_ptr<Lane>>& l) : lanes (l)
    {
        // A state without a custom set, and one with the set this instance imported.
        orvane::OrvaneAudioProcessor source;
        source.prepareToPlay (48000.0, 512);
        source.getStateInformation (plainState);
        std::atomic<bool> imported { false }, ended { false };
        source.importCustomSofaAsync (kemar, [&] (orvane::SofaImportOutcome outcome)
        {
            imported = outcome.succeeded();
            ended = true;
        });
        // Until the import ends, however long a busy or checked build takes.
        for (int i = 0; i < 60000 && ! ended; ++i)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
        if (! imported)
            std::fprintf (stderr, "stress: the SOFA import for the custom state failed\n");
        source.getStateInformation (customState);
    }

    void act()
    {
        auto& lane = *lanes[(size_t) (random() % lanes.size())];

        switch (random() % 6)
        {
            case 0: lane.get().setStateInformation (plainState.getData(), (int) plainState.getSize()); ++states; break;
            case 1: lane.get().setStateInformation (customState.getData(), (int) customState.getSize()); ++states; break;
            case 2: toggleEditor (lane); break;
            case 3: // an import abandoned by loading a state over it
                lane.get().importCustomSofaAsync (kemar, [] (orvane::SofaImportOutcome) {});
                lane.get().setStateInformation (plainState.getData(), (int) plainState.getSize());
                ++imports;
                break;
            case 4: // an import abandoned by closing its window
                openEditor (lane);
                if (auto* e = dynamic_cast<orvane::OrvaneAudioProcessorEditor*> (lane.get().getActiveEditor()))
                    e->importSofaFile (kemar);
                closeEditor (lane);
                ++imports;
                break;
            case 5:
                if (random() % 8 == 0) // an import abandoned by deleting the instance
                {
                    closeEditor (lane);
                    lane.get().importCustomSofaAsync (kemar, [] (orvane::SofaImportOutcome) {});
                    lane.recreate();
                    ++imports;
                    ++recreated;
                }
                break;
        }
    }

    void closeAll()
    {
        for (auto& lane : lanes)
            closeEditor (*lane);
    }

    // Memory depends on the state the random walk left each instance in (its rate, its
    // custom set, its window, a running import): measure it with every instance brought to
    // the same one, stopped, prepared at 48 kHz with the plain state and no window.
    template <typename Fn>
    void whileSettled (Fn&& measure)
    {
        closeAll();
        for (auto& lane : lanes)
            lane->hold();
        for (auto& lane : lanes)
        {
            auto& p = lane->get();
            p.releaseResources();
            p.setStateInformation (plainState.getData(), (int) plainState.getSize());
            p.prepareToPlay (48000.0, maxBlock);
        }
        // Abandoned imports end, and the timers release what the instances retired.
        for (int i = 0; i < 60000 && anyImportRunning(); ++i)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
        // The window's images stay cached for a few seconds after it closes.
        juce::ImageCache::releaseUnusedImages();
        measure();
        for (auto& lane : lanes)
            lane->release();
    }

    long states = 0, imports = 0, editors = 0, recreated = 0;

private:
    bool anyImportRunning() const
    {
        for (auto& lane : lanes)
            if (lane->get().isSofaImportInProgress())
                return true;
        return false;
    }

    void openEditor (Lane& lane)
    {
        if (lane.get().getActiveEditor() != nullptr)
            return;
        auto* editor = lane.get().createEditorIfNeeded();
        editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        editor->setVisible (true);
        ++editors;
    }

    void closeEditor (Lane& lane)
    {
        delete lane.get().getActiveEditor();
    }

    void toggleEditor (Lane& lane)
    {
        if (lane.get().getActiveEditor() != nullptr)
            closeEditor (lane);
        else
            openEditor (lane);
    }

    std::vector<std::unique_ptr<Lane>>& lanes;
    std::mt19937 random { 99 };
    juce::MemoryBlock plainState, customState;
};
} // namespace

// Xvfb runs without a window manager, which makes some of JUCE's requests fail with
// harmless errors (BadAtom); Xlib's default handler would end the process for them.
int ignoreXError (Display*, XErrorEvent*) { return 0; }

int main (int argc, char* argv[])
{
    const double seconds = argc > 1 ? std::atof (argv[1]) : 300.0;
    XInitThreads();
    XSetErrorHandler (ignoreXError);
    const juce::ScopedJuceInitialiser_GUI framework;

    Failures failures;
    std::vector<std::unique_ptr<Lane>> lanes;
    for (int i = 0; i < instanceCount; ++i)
        lanes.push_back (std::make_unique<Lane> (i, failures));

    Host host (lanes);

    for (auto& lane : lanes)
        lane->start();

    const auto start = juce::Time::getMillisecondCounterHiRes();
    const auto elapsed = [start] { return (juce::Time::getMillisecondCounterHiRes() - start) / 1000.0; };
    Memory warmedUp;
    bool warm = false;
    double peak = 0.0, lastReport = 0.0;

    while (elapsed() < seconds)
    {
        host.act();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

        const double now = elapsed(), rss = processResidentMiB();
        peak = std::max (peak, rss);

        const bool warmingUpEnds = ! warm && now >= warmUpShare * seconds;
        if (warmingUpEnds || now - lastReport >= 30.0)
        {
            lastReport = now;
            Memory settled;
            host.whileSettled ([&] { settled = Memory::now(); });
            if (warmingUpEnds)
            {
                warm = true;
                warmedUp = settled;
            }
            std::printf ("stress: %.0f s, %ld blocks, resident %.1f MiB (peak %.1f); settled: heap %.1f MiB, "
                         "resident %.1f MiB\n",
                         now, failures.blocks.load(), rss, peak, settled.heapMiB, settled.residentMiB);
            std::fflush (stdout);
        }
    }

    Memory end;
    host.whileSettled ([&] { end = Memory::now(); });
    for (auto& lane : lanes)
        lane->stop();

    const double growth = end.heapMiB - warmedUp.heapMiB;
    std::printf ("stress: %.1f min, %d instances, %ld blocks, %.2e samples (%ld with bad input), %ld prepares\n"
                 "        %ld states loaded, %ld imports started and abandoned, %ld windows opened, %ld instances "
                 "recreated\n"
                 "        settled after warm-up: heap %.1f MiB, resident %.1f MiB; at the end: heap %.1f MiB, resident "
                 "%.1f MiB; peak resident %.1f MiB\n"
                 "        non-finite samples %ld, out of bound %ld, allocations/frees in processBlock %ld, "
                 "blocking calls %ld\n",
                 elapsed() / 60.0, instanceCount, failures.blocks.load(), (double) failures.samples.load(),
                 failures.badBlocks.load(), failures.prepares.load(), host.states, host.imports, host.editors,
                 host.recreated, warmedUp.heapMiB, warmedUp.residentMiB, end.heapMiB, end.residentMiB, peak,
                 failures.nonFinite.load(), failures.outOfBound.load(), failures.allocations.load(),
                 failures.locks.load());

    const bool ok = failures.nonFinite == 0 && failures.outOfBound == 0 && failures.allocations == 0
                    && failures.locks == 0 && growth <= allowedHeapGrowthMiB;
    if (growth > allowedHeapGrowthMiB)
        std::printf ("stress: FAIL the heap grew %.1f MiB from the warm-up to the end\n", growth);
    std::printf ("stress: %s\n", ok ? "ok" : "FAIL");
    return ok ? 0 : 1;
}
