#pragma once

#include <juce_core/juce_core.h>

#include <iterator>
#include <windows.h>

namespace orvane::platform
{
// A failure the system reported through GetLastError, in its words, without the full stop
// its messages end with (they are followed by more in ours).
inline juce::Result systemFailure (DWORD error = ::GetLastError())
{
    wchar_t text[512] {};
    const auto length = ::FormatMessageW (FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                                          MAKELANGID (LANG_NEUTRAL, SUBLANG_DEFAULT), text, (DWORD) std::size (text), nullptr);
    if (length == 0)
        return juce::Result::fail ("system error " + juce::String ((juce::uint64) error));

    return juce::Result::fail (juce::String (text, (size_t) length).trimEnd().trimCharactersAtEnd ("."));
}
} // namespace orvane::platform
