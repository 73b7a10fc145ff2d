#include "HostCommandLine.h"
#include "WritingProcess.h"
#include "platform/DisplayPreparation.h"

#include <juce_events/juce_events.h>

int main (int argc, char* argv[])
{
    orvane::host::prepareProcessForWriting();
    orvane::host::platform::prepareDisplay();

    const juce::ScopedJuceInitialiser_GUI juce;

    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    return orvane::host::runCommandLine (args);
}
