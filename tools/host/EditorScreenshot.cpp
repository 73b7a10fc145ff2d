#include "EditorScreenshot.h"

#include "HostFailure.h"
#include "ScreenWatch.h"

#include <X11/extensions/XTest.h>

namespace orvane::host
{
namespace
{
void settle (int milliseconds) { juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds); }

// A connection that can move and click the pointer, or none when the server has no XTest.
::Display* openPointerDisplay()
{
    auto* display = XOpenDisplay (nullptr);
    int event = 0, failure = 0, major = 0, minor = 0;

    if (display != nullptr && ! XTestQueryExtension (display, &event, &failure, &major, &minor))
    {
        XCloseDisplay (display);
        return nullptr;
    }

    return display;
}

// Where the pointer happens to rest would otherwise decide whether an explanation shows:
// it waits on the window's corner, the rack's side, which explains nothing.
void parkPointer (juce::Point<int> at)
{
    if (auto* display = openPointerDisplay())
    {
        XTestFakeMotionEvent (display, -1, at.x, at.y, CurrentTime);
        XCloseDisplay (display);
    }
}

// A click waits for the window it opens (a menu); a rest waits for the window to change
// once its hover has painted (an explanation shows after the tooltip delay).
void performStep (::Display* display, const PointerStep& step, juce::Rectangle<int> window)
{
    const auto before = viewableWindows (display);
    const auto at = window.getPosition() + step.at;
    XTestFakeMotionEvent (display, -1, at.x, at.y, CurrentTime);
    XFlush (display);

    if (! step.click)
    {
        waitForChange (window, steadyPicture (window));
        return;
    }

    settle (100);
    XTestFakeButtonEvent (display, 1, True, CurrentTime);
    XTestFakeButtonEvent (display, 1, False, CurrentTime);
    XFlush (display);
    waitForNewWindow (display, before);
}

bool perform (const std::vector<PointerStep>& steps, juce::Rectangle<int> window, juce::String& error)
{
    if (steps.empty())
        return true;

    auto* display = openPointerDisplay();
    if (display == nullptr)
    {
        error = "the X server cannot take pointer events (no XTest extension)";
        return false;
    }

    for (const auto& step : steps)
        performStep (display, step, window);

    XCloseDisplay (display);
    return true;
}
} // namespace

bool takeEditorScreenshot (HostedPlugin& plugin, std::optional<juce::Point<int>> size, const std::vector<PointerStep>& steps,
                           juce::Image& picture, juce::String& error)
{
    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
    {
        error = "screenshot needs an X display (run it under xvfb-run)";
        return false;
    }

    std::unique_ptr<juce::AudioProcessorEditor> editor (plugin.instance().createEditorIfNeeded());
    if (editor == nullptr)
    {
        error = "the plug-in has no editor";
        return false;
    }

    const auto windowSize = size.value_or (juce::Point<int> { editor->getWidth(), editor->getHeight() });
    for (const auto& step : steps)
        if (! juce::Rectangle<int> ({}, windowSize).contains (step.at))
            throw HostFailure { "point " + step.at.toString() + " lies outside the window ("
                                + juce::String (windowSize.x) + "x" + juce::String (windowSize.y) + ")", 2 };

    editor->setTopLeftPosition (0, 0);
    const auto bare = grabScreen ({ editor->getScreenPosition(), editor->getScreenPosition() + windowSize });
    editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
    editor->setVisible (true);
    editor->setSize (windowSize.x, windowSize.y);
    parkPointer (editor->getScreenPosition());

    // Shown once the screen no longer shows what was there before, painted once it stays so.
    const auto bounds = editor->getScreenBounds();
    waitForChange (bounds, bare);
    steadyPicture (bounds);
    const bool performed = perform (steps, bounds, error);
    const auto image = performed ? steadyPicture (bounds) : juce::Image();
    juce::PopupMenu::dismissAllActiveMenus();
    editor->removeFromDesktop();
    editor.reset();

    if (! performed)
        return false;

    if (! image.isValid())
    {
        error = "cannot read the editor's window from the X server";
        return false;
    }

    picture = image;
    return true;
}
} // namespace orvane::host
