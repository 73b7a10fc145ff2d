#include "HostCommandLine.h"
#include "WritingProcess.h"
#include "platform/ProgramArguments.h"

#include <juce_events/juce_events.h>

#include <X11/Xlib.h>

namespace
{
// Xvfb runs without a window manager, which makes some of JUCE's requests fail with
// harmless errors (BadAtom); Xlib's default handler would end the process for them.
int ignoreXError (Display*, XErrorEvent*) { return 0; }
} // namespace

int main (int argc, char* argv[])
{
    orvane::host::prepareProcessForWriting();
    XInitThreads();
    XSetErrorHandler (ignoreXError);

    const juce::ScopedJuceInitialiser_GUI juce;

    return orvane::host::runCommandLine (orvane::platform::programArguments (argc, argv));
}
