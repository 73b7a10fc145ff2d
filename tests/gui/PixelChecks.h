#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cmath>
#include <functional>

// Small helpers for tests that read pixels of rendered images.
namespace orvane::test::pixels
{
// An opaque image of the given size, painted by the callback.
inline juce::Image render (int width, int height, const std::function<void (juce::Graphics&)>& paint,
                           juce::Colour background = juce::Colours::black)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    g.fillAll (background);
    paint (g);
    return image;
}

// The largest difference of one channel between two colours (alpha ignored).
inline int channelDistance (juce::Colour a, juce::Colour b)
{
    return std::max ({ std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                       std::abs (a.getBlue() - b.getBlue()) });
}

// Source-over of a colour with the given alpha onto an opaque one, as the renderer blends.
inline juce::Colour over (juce::Colour below, juce::Colour above, float alpha)
{
    const auto mix = [alpha] (int b, int a) { return (juce::uint8) std::lround (b + (a - b) * alpha); };
    return juce::Colour (mix (below.getRed(), above.getRed()), mix (below.getGreen(), above.getGreen()),
                         mix (below.getBlue(), above.getBlue()));
}

// The colour of a linear gradient from c1 at p1 to c2 at p2, at point p.
inline juce::Colour gradientAt (juce::Colour c1, juce::Point<float> p1, juce::Colour c2, juce::Point<float> p2,
                                juce::Point<float> p)
{
    const auto d = p2 - p1;
    const auto t = juce::jlimit (0.0f, 1.0f, ((p - p1).x * d.x + (p - p1).y * d.y) / (d.x * d.x + d.y * d.y));
    return c1.interpolatedWith (c2, t);
}

// How many pixels of the area satisfy the predicate.
inline int count (const juce::Image& image, juce::Rectangle<int> area, const std::function<bool (juce::Colour)>& predicate)
{
    int n = 0;
    area = area.getIntersection (image.getBounds());

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            n += predicate (image.getPixelAt (x, y)) ? 1 : 0;

    return n;
}

// The average colour of an area.
inline juce::Colour mean (const juce::Image& image, juce::Rectangle<int> area)
{
    double r = 0, g = 0, b = 0;
    area = area.getIntersection (image.getBounds());

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto c = image.getPixelAt (x, y);
            r += c.getRed();
            g += c.getGreen();
            b += c.getBlue();
        }

    const auto n = std::max (1.0, (double) area.getWidth() * area.getHeight());
    return juce::Colour ((juce::uint8) std::lround (r / n), (juce::uint8) std::lround (g / n), (juce::uint8) std::lround (b / n));
}

inline bool identical (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

// The mean vertical position (pixel centres) of the pixels of an area that satisfy the predicate.
inline float meanRow (const juce::Image& image, juce::Rectangle<int> area, const std::function<bool (juce::Colour)>& predicate)
{
    double sum = 0;
    int n = 0;
    area = area.getIntersection (image.getBounds());

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (predicate (image.getPixelAt (x, y)))
            {
                sum += y + 0.5;
                ++n;
            }

    return n == 0 ? -1.0f : (float) (sum / n);
}

inline bool isGrey (juce::Colour c, int tolerance = 14)
{
    return channelDistance (c, juce::Colour (c.getRed(), c.getRed(), c.getRed())) <= tolerance;
}

inline int brightness (juce::Colour c)
{
    return std::max ({ (int) c.getRed(), (int) c.getGreen(), (int) c.getBlue() });
}
} // namespace orvane::test::pixels
