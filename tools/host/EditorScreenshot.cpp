#include "EditorScreenshot.h"

#include "HostFailure.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace orvanehost
{
namespace
{
constexpr int settleMilliseconds = 700;
// Longer than the window's tooltip delay, so an explanation has appeared.
constexpr int stepMilliseconds = 1500;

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

bool perform (const std::vector<PointerStep>& steps, juce::Point<int> origin, juce::String& error)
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
    {
        const auto at = origin + step.at;
        XTestFakeMotionEvent (display, -1, at.x, at.y, CurrentTime);
        XFlush (display);
        settle (100);

        if (step.click)
        {
            XTestFakeButtonEvent (display, 1, True, CurrentTime);
            XTestFakeButtonEvent (display, 1, False, CurrentTime);
            XFlush (display);
        }

        settle (stepMilliseconds);
    }

    XCloseDisplay (display);
    return true;
}

// The plug-in draws into X windows of its own inside ours, and menus and explanations
// are windows above it, so the pixels come from the screen as the X server shows it.
juce::Image grabScreen (juce::Rectangle<int> area)
{
    auto* display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return {};

    const int width = area.getWidth(), height = area.getHeight();
    XSync (display, False);
    auto* x = XGetImage (display, DefaultRootWindow (display), area.getX(), area.getY(), (unsigned) width,
                         (unsigned) height, AllPlanes, ZPixmap);
    juce::Image image;

    if (x != nullptr)
    {
        image = juce::Image (juce::Image::RGB, width, height, false);
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
            {
                const auto p = XGetPixel (x, column, row);
                pixels.setPixelColour (column, row, juce::Colour ((juce::uint8) ((p >> 16) & 0xff),
                                                                  (juce::uint8) ((p >> 8) & 0xff),
                                                                  (juce::uint8) (p & 0xff)));
            }

        XDestroyImage (x);
    }

    XCloseDisplay (display);
    return image;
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
    editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
    editor->setVisible (true);
    editor->setSize (windowSize.x, windowSize.y);
    parkPointer (editor->getScreenPosition());
    settle (settleMilliseconds);

    const auto bounds = editor->getScreenBounds();
    const bool performed = perform (steps, bounds.getPosition(), error);
    const auto image = performed ? grabScreen (bounds) : juce::Image();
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
} // namespace orvanehost
