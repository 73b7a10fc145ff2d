#include "ScreenWatch.h"

#include <juce_events/juce_events.h>

#include <X11/Xutil.h>

#include <cstring>

namespace orvane::host
{
namespace
{
// Far longer than a busy machine takes to paint a window or open a menu.
constexpr double deadlineMs = 10000.0;
constexpr double paintDeadlineMs = 30000.0;
// How long a picture stays the same to count as painted.
constexpr int steadyMilliseconds = 250;
constexpr int pollMilliseconds = 20;

void dispatch (int milliseconds) { juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds); }

double now() { return juce::Time::getMillisecondCounterHiRes(); }

bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (! a.isValid() || ! b.isValid() || a.getBounds() != b.getBounds())
        return false;

    const juce::Image::BitmapData pa (a, juce::Image::BitmapData::readOnly), pb (b, juce::Image::BitmapData::readOnly);
    for (int row = 0; row < a.getHeight(); ++row)
        if (std::memcmp (pa.getLinePointer (row), pb.getLinePointer (row), (size_t) (a.getWidth() * pa.pixelStride)) != 0)
            return false;
    return true;
}

template <typename Outcome>
bool dispatchUntil (Outcome&& outcome, double deadline, int everyMilliseconds = pollMilliseconds)
{
    for (const double start = now(); now() - start < deadline;)
    {
        dispatch (everyMilliseconds);
        if (outcome())
            return true;
    }
    return false;
}
} // namespace

std::set<::Window> viewableWindows (::Display* display)
{
    std::set<::Window> found;
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;

    if (XQueryTree (display, DefaultRootWindow (display), &root, &parent, &children, &count) == 0)
        return found;

    for (unsigned int i = 0; i < count; ++i)
    {
        XWindowAttributes attributes;
        if (XGetWindowAttributes (display, children[i], &attributes) != 0 && attributes.map_state == IsViewable)
            found.insert (children[i]);
    }

    if (children != nullptr)
        XFree (children);
    return found;
}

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

juce::Image steadyPicture (juce::Rectangle<int> area)
{
    auto picture = grabScreen (area);
    dispatchUntil ([&]
    {
        auto next = grabScreen (area);
        const bool steady = samePixels (picture, next);
        picture = next;
        return steady;
    }, paintDeadlineMs, steadyMilliseconds);
    return picture;
}

bool waitForNewWindow (::Display* display, const std::set<::Window>& before)
{
    return dispatchUntil ([&]
    {
        for (const auto window : viewableWindows (display))
            if (before.count (window) == 0)
                return true;
        return false;
    }, deadlineMs);
}

bool waitForChange (juce::Rectangle<int> area, const juce::Image& before)
{
    return dispatchUntil ([&] { return ! samePixels (grabScreen (area), before); }, deadlineMs);
}
} // namespace orvane::host
