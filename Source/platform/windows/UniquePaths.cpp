#include "../UniquePaths.h"

#include "SystemError.h"
#include "WidePath.h"

#include <random>
#include <windows.h>

namespace orvane::platform
{
namespace
{
// As mkstemp chooses them on Linux.
juce::String randomLettersAndDigits()
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<int> pick (0, (int) sizeof (letters) - 2);

    juce::String chosen;
    for (int i = 0; i < 6; ++i)
        chosen += letters[pick (device)];
    return chosen;
}

bool isTaken (DWORD error) { return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS; }

// Tries new names while the one tried is taken: make (path) makes it, false when it cannot.
template <typename Make>
juce::Result createUnique (const juce::String& pathStart, juce::File& created, Make&& make)
{
    DWORD error = ERROR_FILE_EXISTS;

    for (int attempt = 0; attempt < 100 && isTaken (error); ++attempt)
    {
        const juce::File name (pathStart + randomLettersAndDigits());

        if (make (widePath (name).c_str()))
        {
            created = name;
            return juce::Result::ok();
        }

        error = ::GetLastError();
    }

    return systemFailure (error);
}
} // namespace

// Shared as every file is on Linux: its writer renames it while it is open, and another
// writer opens it to tell whether it was abandoned. Its attributes tell it apart (FileStatus).
juce::Result createUniqueFile (const juce::String& pathStart, juce::File& created, OpenFile& opened)
{
    return createUnique (pathStart, created, [&opened] (const wchar_t* path) {
        const auto handle = ::CreateFileW (path, GENERIC_WRITE | FILE_READ_ATTRIBUTES,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return false;

        opened = OpenFile (reinterpret_cast<std::intptr_t> (handle));
        return true;
    });
}

juce::Result createUniqueFolder (const juce::String& pathStart, juce::File& created)
{
    return createUnique (pathStart, created, [] (const wchar_t* path) { return ::CreateDirectoryW (path, nullptr) != 0; });
}
} // namespace orvane::platform
