/*
 * Polls a socket on its own thread and passes each datagram to the callback, from construction
 * until destruction.
 */
#include "DatagramListener.h"

namespace orvane
{
namespace
{
// The most a UDP datagram can carry.
constexpr int largestDatagram = 65535;
constexpr int pollMs = 100;
} // namespace

DatagramListener::DatagramListener (juce::DatagramSocket& boundSocket, Callback onDatagram)
    : juce::Thread ("Orvane head tracking"), socket (boundSocket), callback (std::move (onDatagram))
{
    startThread();
}

// Ten poll intervals (1000 ms) leave time for a wait of up to 100 ms and a callback in progress to
// finish.
DatagramListener::~DatagramListener() { stopThread (10 * pollMs); }

void DatagramListener::run()
{
    juce::HeapBlock<char> buffer (largestDatagram);

    while (! threadShouldExit())
    {
        const int ready = socket.waitUntilReady (true, pollMs);

        if (ready < 0)
            return;

        if (ready == 0 || threadShouldExit())
            continue;

        const int size = socket.read (buffer.getData(), largestDatagram, false);

        // An empty datagram (size 0) is passed on too; only a failed read is dropped.
        if (size >= 0)
            callback (buffer.getData(), (size_t) size);
    }
}
} // namespace orvane
