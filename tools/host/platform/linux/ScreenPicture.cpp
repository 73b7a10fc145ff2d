/*
 * Copies a rectangle of the X server's root window into a JUCE image, over a connection that each
 * call opens and closes for itself. A null image means that the display did not open or that the
 * server returned no picture.
 */
#include "../ScreenPicture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace orvane::host::platform
{
juce::String screenUnavailable()
{
    // An unset DISPLAY counts like an empty one; a server that does not answer shows up later, in
    // grabScreen.
    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
        return "screenshot needs an X display (run it under xvfb-run)";

    return {};
}

juce::String screenName() { return "the X server"; }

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
        // The pixels start uncleared, as the loop below writes each of them.
        image = juce::Image (juce::Image::RGB, width, height, false);
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
            {
                // Red is in bits 16 to 23, green in 8 to 15, blue in 0 to 7: 0x336699 gives 0x33,
                // 0x66 and 0x99.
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
} // namespace orvane::host::platform
