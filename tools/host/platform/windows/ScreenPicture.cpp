#include "../ScreenPicture.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <windows.h>

namespace orvane::host::platform
{
namespace
{
// A 32-bit bitmap's rows, top down, blue green red and one unused byte per pixel.
juce::Image imageOf (const juce::uint8* bits, int width, int height)
{
    juce::Image image (juce::Image::RGB, width, height, false);
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
        {
            const auto* p = bits + ((size_t) row * (size_t) width + (size_t) column) * 4;
            pixels.setPixelColour (column, row, juce::Colour (p[2], p[1], p[0]));
        }

    return image;
}

// What the desktop shows over a rectangle of its pixels, windows drawn by other programs
// and layered ones (menus, explanations) included.
juce::Image copyOfDesktop (juce::Rectangle<int> physical)
{
    const int width = physical.getWidth(), height = physical.getHeight();
    BITMAPINFO format {};
    format.bmiHeader.biSize = sizeof (BITMAPINFOHEADER);
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;

    juce::Image image;
    auto* const screen = ::GetDC (nullptr);
    auto* const memory = ::CreateCompatibleDC (screen);
    void* bits = nullptr;
    auto* const bitmap = ::CreateDIBSection (screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);

    if (memory != nullptr && bitmap != nullptr)
    {
        auto* const previous = ::SelectObject (memory, bitmap);

        if (::BitBlt (memory, 0, 0, width, height, screen, physical.getX(), physical.getY(), SRCCOPY | CAPTUREBLT) != 0)
        {
            ::GdiFlush();
            image = imageOf (static_cast<const juce::uint8*> (bits), width, height);
        }

        ::SelectObject (memory, previous);
    }

    if (bitmap != nullptr)
        ::DeleteObject (bitmap);
    if (memory != nullptr)
        ::DeleteDC (memory);
    ::ReleaseDC (nullptr, screen);
    return image;
}
} // namespace

// Every interactive session of Windows has its desktop.
juce::String screenUnavailable() { return {}; }

juce::String screenName() { return "the screen"; }

// JUCE places windows in logical coordinates; the desktop's pixels are physical.
juce::Image grabScreen (juce::Rectangle<int> area)
{
    const auto physical = juce::Desktop::getInstance().getDisplays().logicalToPhysical (area);
    return physical.isEmpty() ? juce::Image() : copyOfDesktop (physical);
}
} // namespace orvane::host::platform
