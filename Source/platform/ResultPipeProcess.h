#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane::platform
{
// A program started with the write end of a pipe as its result channel (ResultChannel, on
// its side); what it prints is discarded. Destroying one that still runs kills it.
class ResultPipeProcess
{
public:
    ResultPipeProcess();
    ~ResultPipeProcess();

    ResultPipeProcess (const ResultPipeProcess&) = delete;
    ResultPipeProcess& operator= (const ResultPipeProcess&) = delete;

    enum class Start { started, noPipe, notStarted };

    // argv[0] is the program's path; every argument is UTF-8.
    Start start (const std::vector<std::string>& argv);

    enum class Received { some, nothingYet, closed };

    // Appends what the program sent, waiting up to waitMs for something to arrive; closed
    // once every write end is closed and all was read.
    Received receive (juce::MemoryBlock& out, int waitMs);

    // Whether the program exited with code 0; nothing while it runs. Never waits.
    std::optional<bool> endedNormally();

    // Ends the program at once and waits until it has.
    void kill();

private:
    struct Native;
    std::unique_ptr<Native> native;
};
} // namespace orvane::platform
