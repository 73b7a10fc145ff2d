// orvane_head_tracking_latency [PACKETS]
// The time from a head tracker's packet to the binaural filters it moves. At 48 kHz, in
// blocks of 128 and then 512 samples paced in real time (each block processed at its due
// time, as an audio callback is), one instance in BINAURAL HQ with a source ahead plays live
// beside a second one that renders as a bounce and so ignores the head. A thread sends an
// OSC /ypr 90 0 0 to the process's tracker at a random moment, PACKETS times per block size
// (default 200); the first output sample where the two instances part is where the live one's
// filters start moving. Each measure is taken again from a fresh preparation, facing front.
// Prints one JSON line per block size, in milliseconds (median, 95th percentile, max):
//   accepted  the packet sent -> the tracker has taken it (the receiver thread's wake-up)
//   toBlock   taken -> the start of the first block that hears it (at most one block)
//   inBlock   the block's start -> its first direction check (at most one updateInterval)
//   total     sent -> the filters start moving (accepted + toBlock + inBlock in audio time)
// and how many packets exceeded one block plus one updateInterval plus their wake-up.
// A measurement, not a test: nothing here fails on a number.
#include "UdpPorts.h"
#include "shell/PluginProcessor.h"
#include "support/SetRawParameter.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_osc/juce_osc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace
{
constexpr double rate = 48000.0;
constexpr double directionChecksPerSecond = 1500.0; // the renderer's: one check every 32 samples at 48 kHz
constexpr auto arrivalTimeout = std::chrono::seconds (2);

using Clock = std::chrono::steady_clock;

double millisecondsBetween (Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli> (to - from).count();
}

// An instance with its source straight ahead in BINAURAL HQ.
std::unique_ptr<orvane::OrvaneAudioProcessor> binauralAhead (bool bounce)
{
    auto processor = std::make_unique<orvane::OrvaneAudioProcessor>();
    const auto set = [&processor] (const char* id, float raw) { orvane::test::setRaw (*processor, id, raw); };
    set ("pathOn", 0.0f);
    set ("x", 0.0f);
    set ("y", -1.0f);
    set ("z", 0.0f);
    set ("dryWet", 100.0f);
    set ("binauralHQ", 1.0f);
    processor->setNonRealtime (bounce);
    return processor;
}

struct Measure
{
    double acceptedMs, toBlockMs, inBlockMs, totalMs;
};

// The packets, sent from a thread of their own as a tracker's would arrive.
class Tracker
{
public:
    Tracker (orvane::HeadTracker& receiving, int port) : receiver (receiving)
    {
        if (! sender.connect ("127.0.0.1", port))
            std::fprintf (stderr, "cannot send to port %d\n", port);
    }

    // Sends after the delay, then waits for the receiver to take the packet.
    void sendLater (float yaw, std::chrono::microseconds delay)
    {
        thread = std::thread ([this, yaw, delay] {
            std::this_thread::sleep_for (delay);
            const auto before = receiver.getAcceptedMessageCount();
            sentAt = Clock::now();
            sender.send (juce::OSCMessage ("/tracker/ypr", yaw, 0.0f, 0.0f));

            while (receiver.getAcceptedMessageCount() == before && Clock::now() - sentAt < arrivalTimeout)
                std::this_thread::yield();

            acceptedAt = Clock::now();
        });
    }

    void finish() { thread.join(); }

    Clock::time_point sentAt, acceptedAt;

private:
    orvane::HeadTracker& receiver;
    juce::OSCSender sender;
    std::thread thread;
};

// The first sample where the two outputs part, or -1.
int firstDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    for (int i = 0; i < a.getNumSamples(); ++i)
        for (int ch = 0; ch < 2; ++ch)
            if (std::memcmp (a.getReadPointer (ch, i), b.getReadPointer (ch, i), sizeof (float)) != 0)
                return i;
    return -1;
}

double percentile (std::vector<double> values, double p)
{
    std::sort (values.begin(), values.end());
    return values[(size_t) std::min ((double) values.size() - 1.0, std::floor (p * (double) values.size()))];
}

void printStatistic (const char* name, const std::vector<Measure>& measures, double Measure::*field, bool last = false)
{
    std::vector<double> values;
    for (const auto& m : measures)
        values.push_back (m.*field);
    std::printf ("\"%s\": [%.3f, %.3f, %.3f]%s", name, percentile (values, 0.5), percentile (values, 0.95),
                 *std::max_element (values.begin(), values.end()), last ? "" : ", ");
}

enum class Outcome
{
    measured,
    neverHeard,
    partedBeforeThePacket // the two instances must be alike while the head faces front
};

// One measure: from a fresh preparation facing front, blocks at their due times until the
// live instance parts from the bounce.
Outcome measureOnce (orvane::OrvaneAudioProcessor& live, orvane::OrvaneAudioProcessor& bounce, Tracker& tracker, int blockSize,
                  std::mt19937& random, Measure& m)
{
    live.prepareToPlay (rate, blockSize);
    bounce.prepareToPlay (rate, blockSize);

    juce::AudioBuffer<float> liveBlock (2, blockSize), bounceBlock (2, blockSize);
    juce::MidiBuffer midi;
    juce::Random noise ((juce::int64) random());
    const double blockMs = 1000.0 * blockSize / rate;

    // At a random moment within the first three blocks after the first two.
    std::uniform_real_distribution<double> delayMs (2.0 * blockMs, 5.0 * blockMs);
    tracker.sendLater (90.0f, std::chrono::microseconds ((long) (1000.0 * delayMs (random))));

    const auto start = Clock::now();
    bool heard = false;

    for (long block = 0; ! heard && Clock::now() - start < arrivalTimeout; ++block)
    {
        std::this_thread::sleep_until (start + std::chrono::microseconds ((long) (1000.0 * blockMs * (double) block)));
        const auto blockStart = Clock::now();

        for (int i = 0; i < blockSize; ++i)
        {
            const float sample = noise.nextFloat() - 0.5f;
            for (int ch = 0; ch < 2; ++ch)
            {
                liveBlock.setSample (ch, i, sample);
                bounceBlock.setSample (ch, i, sample);
            }
        }

        live.processBlock (liveBlock, midi);
        bounce.processBlock (bounceBlock, midi);

        if (const int at = firstDifference (liveBlock, bounceBlock); at >= 0)
        {
            heard = true;
            tracker.finish();
            m.acceptedMs = millisecondsBetween (tracker.sentAt, tracker.acceptedAt);
            m.toBlockMs = millisecondsBetween (tracker.acceptedAt, blockStart);
            m.inBlockMs = 1000.0 * at / rate;
            m.totalMs = millisecondsBetween (tracker.sentAt, blockStart) + m.inBlockMs;
        }
    }

    if (! heard)
        tracker.finish();
    // Facing front again for the next measure.
    tracker.sendLater (0.0f, {});
    tracker.finish();

    if (! heard)
        return Outcome::neverHeard;

    return m.totalMs < 0.0 ? Outcome::partedBeforeThePacket : Outcome::measured;
}

void measureBlockSize (int blockSize, int packets, orvane::HeadTracker& receiver, int port)
{
    const auto live = binauralAhead (false);
    const auto bounce = binauralAhead (true);
    Tracker tracker (receiver, port);
    std::mt19937 random ((unsigned) blockSize);
    std::vector<Measure> measures;
    int neverHeard = 0, partedEarly = 0;

    for (int i = 0; i < packets; ++i)
    {
        Measure m {};
        const auto outcome = measureOnce (*live, *bounce, tracker, blockSize, random, m);
        if (outcome == Outcome::measured)
            measures.push_back (m);
        neverHeard += outcome == Outcome::neverHeard ? 1 : 0;
        partedEarly += outcome == Outcome::partedBeforeThePacket ? 1 : 0;
    }

    const double updateIntervalMs = 1000.0 * std::round (rate / directionChecksPerSecond) / rate;
    const double blockMs = 1000.0 * blockSize / rate;
    const auto beyondBound = std::count_if (measures.begin(), measures.end(), [&] (const Measure& m) {
        return m.totalMs > blockMs + updateIntervalMs + m.acceptedMs;
    });

    std::printf ("{\"rate\": %.0f, \"blockSize\": %d, \"packets\": %zu, \"neverHeard\": %d, \"partedEarly\": %d, "
                 "\"blockMs\": %.3f, \"updateIntervalMs\": %.3f, ",
                 rate, blockSize, measures.size(), neverHeard, partedEarly, blockMs, updateIntervalMs);
    if (! measures.empty())
    {
        printStatistic ("acceptedMs", measures, &Measure::acceptedMs);
        printStatistic ("toBlockMs", measures, &Measure::toBlockMs);
        printStatistic ("inBlockMs", measures, &Measure::inBlockMs);
        printStatistic ("totalMs", measures, &Measure::totalMs);
    }
    std::printf ("\"beyondBlockPlusIntervalPlusWakeUp\": %ld}\n", (long) beyondBound);
    std::fflush (stdout);
}
} // namespace

int main (int argc, char* argv[])
{
    const int packets = argc > 1 ? std::atoi (argv[1]) : 200;
    if (packets < 1)
    {
        std::fprintf (stderr, "usage: orvane_head_tracking_latency [PACKETS]\n");
        return 2;
    }

    // The tracker's settings file lives in a home of this run's own.
    juce::TemporaryFile home;
    home.getFile().createDirectory();
    setenv ("HOME", home.getFile().getFullPathName().toRawUTF8(), 1);

    const juce::ScopedJuceInitialiser_GUI framework;
    const auto receiver = orvane::HeadTracker::shared();

    orvane::HeadTrackingSettings settings;
    settings.enabled = true;
    settings.port = freeUdpPort();
    receiver->setSettings (settings);

    if (receiver->getStatus().state != orvane::HeadTracker::State::listening)
    {
        std::fprintf (stderr, "the tracker cannot listen on port %d\n", settings.port);
        return 1;
    }

    for (const int blockSize : { 128, 512 })
        measureBlockSize (blockSize, packets, *receiver, settings.port);

    home.getFile().deleteRecursively();
    return 0;
}
