// Replaces a file as the plug-in and orvane-host do, holding the write open in the middle:
// "writing" on standard output says that the temporary file is there, half written; the
// write ends when standard input closes. A test kills it there or lets it finish.
#include "state/FileReplacement.h"

#include <iostream>
#include <unistd.h>

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: orvane_held_write TARGET\n";
        return 2;
    }

    const auto target = juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (argv[1]));
    const auto result = orvane::replaceFileContents (target, [] (std::unique_ptr<juce::OutputStream> stream) {
        const bool first = stream->writeText ("first half, ", false, false, nullptr);
        std::cout << "writing" << std::endl;

        char ignored[64];
        while (::read (STDIN_FILENO, ignored, sizeof (ignored)) > 0) {}

        return first && stream->writeText ("second half", false, false, nullptr);
    });

    if (result.failed())
        std::cerr << result.getErrorMessage() << "\n";
    return result.wasOk() ? 0 : 1;
}
