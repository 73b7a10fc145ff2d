#include "../DisplayPreparation.h"

#include <X11/Xlib.h>

namespace orvane::host::platform
{
namespace
{
// Xvfb runs without a window manager, which makes some of JUCE's requests fail with
// harmless errors (BadAtom); Xlib's default handler would end the process for them.
int ignoreXError (Display*, XErrorEvent*) { return 0; }
} // namespace

void prepareDisplay()
{
    XInitThreads();
    XSetErrorHandler (ignoreXError);
}
} // namespace orvane::host::platform
