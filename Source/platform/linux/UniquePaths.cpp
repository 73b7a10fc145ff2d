/*
 * Creates a file or folder under a unique name: the C library fills in the template and creates
 * the entry in one step, and the outputs are set only on success.
 */
#include "../UniquePaths.h"

#include "SystemError.h"

#include <cstdlib>
#include <fcntl.h>
#include <string>

namespace orvane::platform
{
namespace
{
// mkstemp's and mkdtemp's template: the six letters they replace.
std::string templateFor (const juce::String& pathStart)
{
    return (pathStart + "XXXXXX").toStdString();
}
} // namespace

juce::Result createUniqueFile (const juce::String& pathStart, juce::File& created, OpenFile& opened)
{
    auto name = templateFor (pathStart);
    // Rewrites name in place, which is why the path is read from it afterwards; O_CLOEXEC keeps
    // the descriptor out of programs this process executes.
    const int descriptor = ::mkostemp (name.data(), O_CLOEXEC);
    if (descriptor < 0)
        return systemFailure();

    created = juce::File (juce::String::fromUTF8 (name.c_str()));
    opened = OpenFile (descriptor);
    return juce::Result::ok();
}

juce::Result createUniqueFolder (const juce::String& pathStart, juce::File& created)
{
    auto name = templateFor (pathStart);
    if (::mkdtemp (name.data()) == nullptr)
        return systemFailure();

    created = juce::File (juce::String::fromUTF8 (name.c_str()));
    return juce::Result::ok();
}
} // namespace orvane::platform
