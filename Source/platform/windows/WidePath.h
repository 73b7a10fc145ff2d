#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace orvane::platform
{
// A path as Windows's wide functions take it (UTF-16), so that every name works whatever
// the system's code page. Converted from a copy: JUCE keeps a conversion in the string it
// converts, which other threads may be reading.
inline std::wstring widePath (const juce::File& file)
{
    const auto path = file.getFullPathName();
    return path.toWideCharPointer();
}
} // namespace orvane::platform
