#include "../ResultPipeProcess.h"

#include "ResultDescriptor.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace orvane::platform
{
namespace
{
// Above the descriptor the program is given, so that moving it there is never a no-op.
constexpr int firstPipeDescriptor = 10;

bool pipeAboveResultDescriptor (int fds[2])
{
    int raw[2];

    if (::pipe2 (raw, O_CLOEXEC) != 0)
        return false;

    fds[0] = ::fcntl (raw[0], F_DUPFD_CLOEXEC, firstPipeDescriptor);
    fds[1] = ::fcntl (raw[1], F_DUPFD_CLOEXEC, firstPipeDescriptor);
    ::close (raw[0]);
    ::close (raw[1]);

    if (fds[0] >= 0 && fds[1] >= 0)
        return true;

    for (int i = 0; i < 2; ++i)
        if (fds[i] >= 0)
            ::close (fds[i]);

    return false;
}

// posix_spawn is safe in a host's multithreaded process. The program starts with the
// pipe's write end as its result descriptor; -1 when it cannot be started. What it
// prints, a crash's last words included, is not the user's: the caller says what went wrong.
pid_t spawnWithResultDescriptor (const std::vector<std::string>& argv, int writeEnd)
{
    std::vector<char*> args;

    for (const auto& a : argv)
        args.push_back (const_cast<char*> (a.c_str()));

    args.push_back (nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_adddup2 (&actions, writeEnd, resultDescriptor);
    posix_spawn_file_actions_addopen (&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen (&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // The host may block or catch signals; the program starts with the defaults.
    posix_spawnattr_t attributes;
    posix_spawnattr_init (&attributes);
    sigset_t none, all;
    sigemptyset (&none);
    sigfillset (&all);
    posix_spawnattr_setsigmask (&attributes, &none);
    posix_spawnattr_setsigdefault (&attributes, &all);
    posix_spawnattr_setflags (&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t child = -1;
    const auto started = ::posix_spawn (&child, args[0], &actions, &attributes, args.data(), environ);

    posix_spawnattr_destroy (&attributes);
    posix_spawn_file_actions_destroy (&actions);
    return started == 0 ? child : -1;
}
} // namespace

struct ResultPipeProcess::Native
{
    pid_t child = -1;
    int readEnd = -1;
    std::optional<bool> ended;

    void closePipe()
    {
        if (readEnd >= 0)
            ::close (readEnd);

        readEnd = -1;
    }
};

ResultPipeProcess::ResultPipeProcess() : native (std::make_unique<Native>()) {}

ResultPipeProcess::~ResultPipeProcess()
{
    native->closePipe();

    if (native->child > 0 && ! native->ended)
        kill();
}

ResultPipeProcess::Start ResultPipeProcess::start (const std::vector<std::string>& argv)
{
    int fds[2];

    if (argv.empty() || ! pipeAboveResultDescriptor (fds))
        return Start::noPipe;

    native->child = spawnWithResultDescriptor (argv, fds[1]);
    ::close (fds[1]);
    native->readEnd = fds[0];

    if (native->child < 0)
    {
        native->closePipe();
        return Start::notStarted;
    }

    return Start::started;
}

ResultPipeProcess::Received ResultPipeProcess::receive (juce::MemoryBlock& out, int waitMs)
{
    pollfd p { native->readEnd, POLLIN, 0 };

    if (::poll (&p, 1, waitMs) <= 0)
        return Received::nothingYet;

    char chunk[65536];
    const auto got = ::read (native->readEnd, chunk, sizeof (chunk));

    if (got < 0 && errno == EINTR)
        return Received::nothingYet;

    if (got <= 0)
    {
        native->closePipe();
        return Received::closed;
    }

    out.append (chunk, (size_t) got);
    return Received::some;
}

// A host that ignores SIGCHLD reaps the program for us, and then only its message tells.
std::optional<bool> ResultPipeProcess::endedNormally()
{
    while (! native->ended)
    {
        int status = 0;
        const auto ended = ::waitpid (native->child, &status, WNOHANG);

        if (ended < 0 && errno == EINTR)
            continue;

        if (ended < 0)
            native->ended = errno == ECHILD;
        else if (ended == native->child)
            native->ended = WIFEXITED (status) && WEXITSTATUS (status) == 0;
        else
            break;
    }

    return native->ended;
}

void ResultPipeProcess::kill()
{
    ::kill (native->child, SIGKILL);
    int status = 0;

    while (::waitpid (native->child, &status, 0) < 0 && errno == EINTR)
        ;

    native->ended = false;
}
} // namespace orvane::platform
