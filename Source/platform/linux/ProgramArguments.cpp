/*
 * Copies main's arguments as UTF-8, starting at index 1 to skip the program's name.
 */
#include "../ProgramArguments.h"

namespace orvane::platform
{
juce::StringArray programArguments (int argc, char* argv[])
{
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    return arguments;
}
} // namespace orvane::platform
