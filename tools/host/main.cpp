/*
 * Prepares the process and the display before JUCE starts, then runs the command line and returns
 * its result as the exit code.
 */
#include "HostCommandLine.h"
#include "WritingProcess.h"
#include "platform/DisplayPreparation.h"
#include "platform/ProgramArguments.h"

#include <juce_events/juce_events.h>

int main (int argc, char* argv[])
{
    orvane::host::prepareProcessForWriting();
    orvane::host::platform::prepareDisplay();

    const juce::ScopedJuceInitialiser_GUI juce;

    return orvane::host::runCommandLine (orvane::platform::programArguments (argc, argv));
}
