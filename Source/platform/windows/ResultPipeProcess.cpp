#include "../ResultPipeProcess.h"

#include <windows.h>

#include <cstdint>

namespace orvane::platform
{
namespace
{
// Room for a whole profile, so that the program seldom waits for this side to read.
constexpr DWORD pipeBufferBytes = 1 << 20;

std::wstring wide (const std::string& utf8)
{
    return juce::String::fromUTF8 (utf8.c_str()).toWideCharPointer();
}

// Quoted so that CommandLineToArgvW and the C runtime give the program each argument as it
// was: backslashes are literal except before a quote.
void appendQuoted (std::wstring& line, const std::wstring& argument)
{
    line += L" \"";
    std::size_t backslashes = 0;

    for (const auto c : argument)
    {
        if (c == L'\\')
        {
            ++backslashes;
            continue;
        }

        line.append (c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        line += c;
        backslashes = 0;
    }

    line.append (2 * backslashes, L'\\');
    line += L'"';
}

// The program's path is taken as it is up to the next quote, which a path cannot hold. The
// channel's handle comes last (ResultChannel takes it from there).
std::wstring commandLine (const std::vector<std::string>& argv, HANDLE writeEnd)
{
    auto line = L"\"" + wide (argv[0]) + L"\"";

    for (std::size_t i = 1; i < argv.size(); ++i)
        appendQuoted (line, wide (argv[i]));

    line += L" " + std::to_wstring ((std::uintptr_t) writeEnd);
    return line;
}

class InheritedHandles
{
public:
    // Only these handles reach the program, whatever else this process lets be inherited.
    explicit InheritedHandles (std::vector<HANDLE> inherited) : handles (std::move (inherited))
    {
        SIZE_T size = 0;
        ::InitializeProcThreadAttributeList (nullptr, 1, 0, &size);
        storage.resize (size);
        auto* candidate = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST> (storage.data());

        if (::InitializeProcThreadAttributeList (candidate, 1, 0, &size) == 0)
            return;

        list = candidate;

        if (::UpdateProcThreadAttribute (list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles.data(),
                                         handles.size() * sizeof (HANDLE), nullptr, nullptr)
            == 0)
            ready = false;
    }

    ~InheritedHandles()
    {
        if (list != nullptr)
            ::DeleteProcThreadAttributeList (list);
    }

    InheritedHandles (const InheritedHandles&) = delete;
    InheritedHandles& operator= (const InheritedHandles&) = delete;

    LPPROC_THREAD_ATTRIBUTE_LIST attributes() const { return ready ? list : nullptr; }

private:
    std::vector<HANDLE> handles;
    std::vector<char> storage;
    LPPROC_THREAD_ATTRIBUTE_LIST list = nullptr;
    bool ready = true;
};

// Where the program's input, output and errors go.
HANDLE openNullDevice()
{
    SECURITY_ATTRIBUTES inheritable { sizeof (SECURITY_ATTRIBUTES), nullptr, TRUE };
    return ::CreateFileW (L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                          OPEN_EXISTING, 0, nullptr);
}

// The process's handle, or nullptr when it cannot be started. No console window opens for
// it, and what it prints is discarded: the caller says what went wrong.
HANDLE createWithResultHandle (const std::vector<std::string>& argv, HANDLE writeEnd, HANDLE nullDevice)
{
    const InheritedHandles inherited ({ writeEnd, nullDevice });

    if (inherited.attributes() == nullptr)
        return nullptr;

    STARTUPINFOEXW startup {};
    startup.StartupInfo.cb = sizeof (startup);
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = nullDevice;
    startup.StartupInfo.hStdOutput = nullDevice;
    startup.StartupInfo.hStdError = nullDevice;
    startup.lpAttributeList = inherited.attributes();

    const auto program = wide (argv[0]);
    auto line = commandLine (argv, writeEnd);
    PROCESS_INFORMATION created {};

    if (::CreateProcessW (program.c_str(), line.data(), nullptr, nullptr, TRUE,
                          CREATE_NO_WINDOW | EXTENDED_STARTUPINFO_PRESENT, nullptr, nullptr,
                          &startup.StartupInfo, &created)
        == 0)
        return nullptr;

    ::CloseHandle (created.hThread);
    return created.hProcess;
}
} // namespace

struct ResultPipeProcess::Native
{
    HANDLE process = nullptr;
    HANDLE readEnd = nullptr;
    std::optional<bool> ended;

    void closePipe()
    {
        if (readEnd != nullptr)
            ::CloseHandle (readEnd);

        readEnd = nullptr;
    }
};

ResultPipeProcess::ResultPipeProcess() : native (std::make_unique<Native>()) {}

ResultPipeProcess::~ResultPipeProcess()
{
    native->closePipe();

    if (native->process == nullptr)
        return;

    if (! native->ended)
        kill();

    ::CloseHandle (native->process);
}

// The read end is never inherited; the write end only by this program, and this process
// closes its own copy once the program has started.
ResultPipeProcess::Start ResultPipeProcess::start (const std::vector<std::string>& argv)
{
    HANDLE readEnd = nullptr, writeEnd = nullptr;

    if (argv.empty() || ::CreatePipe (&readEnd, &writeEnd, nullptr, pipeBufferBytes) == 0)
        return Start::noPipe;

    native->readEnd = readEnd;

    const auto nullDevice = openNullDevice();

    if (nullDevice == INVALID_HANDLE_VALUE || ::SetHandleInformation (writeEnd, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT) == 0)
    {
        if (nullDevice != INVALID_HANDLE_VALUE)
            ::CloseHandle (nullDevice);

        ::CloseHandle (writeEnd);
        native->closePipe();
        return Start::noPipe;
    }

    native->process = createWithResultHandle (argv, writeEnd, nullDevice);
    ::CloseHandle (nullDevice);
    ::CloseHandle (writeEnd);

    if (native->process == nullptr)
    {
        native->closePipe();
        return Start::notStarted;
    }

    return Start::started;
}

// An anonymous pipe cannot be waited on with a limit: it is looked at until something is
// there. Once every write end is closed and the pipe is empty, looking fails.
ResultPipeProcess::Received ResultPipeProcess::receive (juce::MemoryBlock& out, int waitMs)
{
    const auto until = ::GetTickCount64() + (ULONGLONG) waitMs;

    for (;;)
    {
        DWORD available = 0;

        if (::PeekNamedPipe (native->readEnd, nullptr, 0, nullptr, &available, nullptr) == 0)
        {
            native->closePipe();
            return Received::closed;
        }

        if (available > 0)
            break;

        if (::GetTickCount64() >= until)
            return Received::nothingYet;

        ::Sleep (1);
    }

    char chunk[65536];
    DWORD got = 0;

    if (::ReadFile (native->readEnd, chunk, sizeof (chunk), &got, nullptr) == 0 || got == 0)
    {
        native->closePipe();
        return Received::closed;
    }

    out.append (chunk, (size_t) got);
    return Received::some;
}

std::optional<bool> ResultPipeProcess::endedNormally()
{
    if (! native->ended)
    {
        const auto state = ::WaitForSingleObject (native->process, 0);
        DWORD code = 1;

        if (state == WAIT_OBJECT_0)
            native->ended = ::GetExitCodeProcess (native->process, &code) != 0 && code == 0;
        else if (state == WAIT_FAILED)
            native->ended = false;
    }

    return native->ended;
}

void ResultPipeProcess::kill()
{
    ::TerminateProcess (native->process, 1);
    ::WaitForSingleObject (native->process, INFINITE);
    native->ended = false;
}
} // namespace orvane::platform
