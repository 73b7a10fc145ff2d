#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace orvane
{
// A thread of its own reading a bound UDP socket, handing each datagram to a callback on
// that thread. Stopping waits for the thread: at most one poll interval.
class DatagramListener : private juce::Thread
{
public:
    using Callback = std::function<void (const void* data, size_t size)>;

    DatagramListener (juce::DatagramSocket& boundSocket, Callback onDatagram);
    ~DatagramListener() override;

private:
    void run() override;

    juce::DatagramSocket& socket;
    const Callback callback;
};
} // namespace orvane
