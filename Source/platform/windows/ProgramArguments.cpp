#include "../ProgramArguments.h"

#include <windows.h>

#include <shellapi.h>

namespace orvane::platform
{
// main's arguments are in the system's code page, which cannot hold every file name: the
// wide command line can.
juce::StringArray programArguments (int, char*[])
{
    juce::StringArray arguments;
    int count = 0;

    if (auto** wide = ::CommandLineToArgvW (::GetCommandLineW(), &count))
    {
        for (int i = 1; i < count; ++i)
            arguments.add (juce::String (wide[i]));

        ::LocalFree (wide);
    }

    return arguments;
}
} // namespace orvane::platform
