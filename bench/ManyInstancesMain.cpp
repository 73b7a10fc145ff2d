// orvane_instances RATE COUNT [--binaural 0|1] [--window] [--hold]
// COUNT plug-in instances in this process, created one after the other as a host opening a
// project does: each constructed, given BINAURAL HQ (on unless --binaural 0) and a moving
// path, prepared at RATE in blocks of 512 and given its first block. Prints one JSON line:
// the time to first block of the first instance and of the later ones, and the memory the
// process holds before any instance, with the first one settled, with all of them settled
// and once they are all deleted. With --window each instance's window is also opened and
// closed before the last measure (this needs an X display, e.g. xvfb-run). With --hold the
// process ends with every instance alive, so that a heap profiler (heaptrack) lists what
// they hold as never freed, by call site.
// One configuration per process: whatever instances share in a process is paid once here.
#include "PlayingHead.h"
#include "ProcessMemory.h"
#include "shell/PluginProcessor.h"
#include "support/TestNoise.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
constexpr int blockSize = 512;
constexpr int defaultProfile = 0; // HRTF PROFILE's default choice
constexpr double settleTimeoutMs = 10000.0;

using Clock = std::chrono::steady_clock;

double millisecondsSince (Clock::time_point start)
{
    return std::chrono::duration<double, std::milli> (Clock::now() - start).count();
}

struct Options
{
    double rate = 48000.0;
    int count = 1;
    bool binaural = true, window = false, hold = false;
};

bool parse (int argc, char* argv[], Options& options)
{
    if (argc < 3)
        return false;
    options.rate = std::atof (argv[1]);
    options.count = std::atoi (argv[2]);
    for (int i = 3; i < argc; ++i)
    {
        if (std::strcmp (argv[i], "--binaural") == 0 && i + 1 < argc)
            options.binaural = std::atoi (argv[++i]) != 0;
        else if (std::strcmp (argv[i], "--window") == 0)
            options.window = true;
        else if (std::strcmp (argv[i], "--hold") == 0)
            options.hold = true;
        else
            return false;
    }
    return options.rate > 0.0 && options.count >= 1;
}

std::shared_ptr<const orvane::MotionPath> circlePath()
{
    orvane::MotionPath circle;
    for (int i = 0; i <= 32; ++i)
    {
        const float a = juce::MathConstants<float>::twoPi * (float) i / 32.0f;
        circle.points.push_back ({ -std::sin (a), -std::cos (a), 0.2f, (double) i });
    }
    circle.rebuildGeometry();
    return std::make_shared<const orvane::MotionPath> (circle);
}

// One instance on a host's track, with a path of its own as a restored project gives it;
// its transport outlives it.
class Track
{
public:
    explicit Track (const Options& options)
        : processor (std::make_unique<orvane::OrvaneAudioProcessor>()), rate (options.rate)
    {
        processor->setPlayHead (&head);
        processor->getParameterState().getParameter ("binauralHQ")->setValueNotifyingHost (options.binaural ? 1.0f : 0.0f);
        processor->getParameterState().getParameter ("length")->setValueNotifyingHost (0.0f);
        processor->publishPath (circlePath());
        processor->prepareToPlay (rate, blockSize);
    }

    void playBlock (const juce::AudioBuffer<float>& input)
    {
        buffer.makeCopyOf (input, true);
        processor->processBlock (buffer, midi);
        head.ppq += blockSize * 120.0 / 60.0 / rate;
    }

    bool isReady (bool binaural) const { return ! binaural || processor->isHrtfProfileAvailable (defaultProfile); }

    void openAndCloseWindow()
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor->createEditorIfNeeded());
        editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        editor->setVisible (true);
        for (int i = 0; i < 500 && ! editor->isShowing(); ++i)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
        // Long enough for the window to paint its layers once.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (300);
    }

private:
    orvane::test::PlayingHead head;
    std::unique_ptr<orvane::OrvaneAudioProcessor> processor;
    double rate;
    juce::AudioBuffer<float> buffer { 2, blockSize };
    juce::MidiBuffer midi;
};

juce::AudioBuffer<float> noiseBlock()
{
    juce::AudioBuffer<float> noise (2, blockSize);
    orvane::test::TestNoise random (1);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < blockSize; ++i)
            noise.setSample (ch, i, 0.5f * random.next());
    return noise;
}

// Work a host or the instances may leave for later ends: sets prepared in the background
// become available, and the timers release what the instances retired.
double settle (std::vector<std::unique_ptr<Track>>& tracks, const juce::AudioBuffer<float>& input, bool binaural)
{
    const auto start = Clock::now();
    const auto allReady = [&] {
        for (auto& t : tracks)
            if (! t->isReady (binaural))
                return false;
        return true;
    };
    while (! allReady() && millisecondsSince (start) < settleTimeoutMs)
    {
        for (auto& t : tracks)
            t->playBlock (input);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }
    const double readyMs = millisecondsSince (start);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
    return readyMs;
}

// What one run measured.
struct Measures
{
    std::vector<double> firstBlockMs;
    double firstReadyMs = 0.0, allReadyMs = 0.0, peakResident = 0.0;
    int threads = 0;
    orvane::bench::ProcessMemory before, first, all, windowsClosed, deleted;
};

void printMemory (const char* name, const orvane::bench::ProcessMemory& m)
{
    std::printf ("\"%s\": {\"heap\": %.0f, \"resident\": %.0f}, ", name, m.heapBytes, m.residentBytes);
}

void printJson (const Options& options, const Measures& m)
{
    double laterMs = 0.0, laterMaxMs = 0.0;
    for (size_t i = 1; i < m.firstBlockMs.size(); ++i)
    {
        laterMs += m.firstBlockMs[i] / (double) (m.firstBlockMs.size() - 1);
        laterMaxMs = std::max (laterMaxMs, m.firstBlockMs[i]);
    }

    std::printf ("{\"rate\": %.0f, \"count\": %d, \"binaural\": %d, \"window\": %d, ", options.rate, options.count,
                 options.binaural ? 1 : 0, options.window ? 1 : 0);
    std::printf ("\"firstBlockMs\": %.3f, \"laterBlockMs\": %.3f, \"laterBlockMaxMs\": %.3f, ", m.firstBlockMs[0],
                 laterMs, laterMaxMs);
    std::printf ("\"firstReadyMs\": %.1f, \"allReadyMs\": %.1f, ", m.firstReadyMs, m.allReadyMs);
    printMemory ("before", m.before);
    printMemory ("first", m.first);
    printMemory ("all", m.all);
    if (options.window)
        printMemory ("windowsClosed", m.windowsClosed);
    if (! options.hold)
        printMemory ("deleted", m.deleted);
    std::printf ("\"peakResident\": %.0f, \"threads\": %d}\n", m.peakResident, m.threads);
    std::fflush (stdout);
}

// The tracks created one after the other, each timed to its first block; the first one
// settles and is measured alone before the others come.
void createTracks (const Options& options, const juce::AudioBuffer<float>& input,
                   std::vector<std::unique_ptr<Track>>& tracks, Measures& m)
{
    for (int i = 0; i < options.count; ++i)
    {
        const auto start = Clock::now();
        tracks.push_back (std::make_unique<Track> (options));
        tracks.back()->playBlock (input);
        m.firstBlockMs.push_back (millisecondsSince (start));

        if (i == 0)
        {
            m.firstReadyMs = settle (tracks, input, options.binaural);
            m.first = orvane::bench::ProcessMemory::now();
        }
    }
    m.allReadyMs = settle (tracks, input, options.binaural);
    m.all = orvane::bench::ProcessMemory::now();
}

int ignoreXError (Display*, XErrorEvent*) { return 0; }
} // namespace

int main (int argc, char* argv[])
{
    Options options;
    if (! parse (argc, argv, options))
    {
        std::fprintf (stderr, "usage: orvane_instances RATE COUNT [--binaural 0|1] [--window] [--hold]\n");
        return 2;
    }
    if (options.window)
    {
        // Xvfb without a window manager answers some of JUCE's requests with harmless errors.
        XInitThreads();
        XSetErrorHandler (ignoreXError);
    }
    const juce::ScopedJuceInitialiser_GUI framework;

    const auto input = noiseBlock();
    std::vector<std::unique_ptr<Track>> tracks;
    Measures m;
    m.before = orvane::bench::ProcessMemory::now();
    createTracks (options, input, tracks, m);

    if (options.window)
    {
        for (auto& t : tracks)
            t->openAndCloseWindow();
        settle (tracks, input, options.binaural);
        m.windowsClosed = orvane::bench::ProcessMemory::now();
    }

    m.peakResident = orvane::bench::ProcessMemory::peakResidentBytes();
    m.threads = orvane::bench::ProcessMemory::threadCount();

    if (options.hold)
    {
        printJson (options, m);
        // The instances stay alive: exit runs the atexit handlers (a profiler's) but no destructor of main's.
        std::exit (0);
    }

    tracks.clear();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
    m.deleted = orvane::bench::ProcessMemory::now();
    printJson (options, m);
    return 0;
}
