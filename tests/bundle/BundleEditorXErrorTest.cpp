// Before the X headers, whose macros (None, Bool) clash with its names.
#include <gtest/gtest.h>

// The host's own display, from JUCE's X11 declarations.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "BundleWindowFixture.h"
#include "XErrorRecorder.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
// Whether a window manager runs: only one client at a time may redirect the root's children.
bool windowManagerRuns (Display* display)
{
    const auto previous = XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
    const auto root = DefaultRootWindow (display);
    XSelectInput (display, root, SubstructureRedirectMask);
    XSync (display, False);
    XWindowAttributes attributes;
    const bool refused = XGetWindowAttributes (display, root, &attributes) == 0
                         || (attributes.your_event_mask & SubstructureRedirectMask) == 0;
    XSelectInput (display, root, NoEventMask);
    XSync (display, False);
    XSetErrorHandler (previous);
    return refused;
}

class BundleEditorXErrorTest : public BundleWindowTest {};
} // namespace

// On an X server without a window manager a host that is not built on JUCE keeps Xlib's
// default handler, which ends the process on the first X error: the plug-in raises none.
TEST_F (BundleEditorXErrorTest, OpeningAndClosingTheWindowOnABareXServerRaisesNoXError)
{
    ASSERT_NE (screen.connection(), nullptr);
    if (windowManagerRuns (screen.connection()))
        GTEST_SKIP() << "a window manager runs on this X server";

    // The host's own JUCE connection is not the plug-in's: its errors are the host's.
    auto* hostConnection = juce::XWindowSystem::getInstance()->getDisplay();
    const XErrorRecorder recorder;
    for (int round = 0; round < 2; ++round)
    {
        openEditor();
        closeEditor();
    }
    // Unloaded, the plug-in closes its connection, which delivers any error still on the way.
    plugin.reset();
    runMessageLoop (50);

    const auto errors = recorder.errorsOutside ({ hostConnection, screen.connection() });
    std::cout << "X errors: " << errors.size() << " from the plug-in, "
              << recorder.errorsOn (hostConnection) << " from the host\n";
    EXPECT_TRUE (errors.empty()) << errors.size() << " X errors, the first: " << errors.front();
}
