// Counts the pixels of two pictures of the same size that differ clearly (by more than a
// few levels in some channel), so that antialiasing noise does not count.
// usage: orvane_png_difference A.png B.png
#include <juce_graphics/juce_graphics.h>

#include <cstdlib>
#include <iostream>

namespace
{
constexpr int clearDifference = 24;

int channelDistance (juce::Colour a, juce::Colour b)
{
    return std::max ({ std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                       std::abs (a.getBlue() - b.getBlue()) });
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: orvane_png_difference A.png B.png\n";
        return 2;
    }

    const auto a = juce::ImageFileFormat::loadFrom (juce::File (argv[1]));
    const auto b = juce::ImageFileFormat::loadFrom (juce::File (argv[2]));

    if (! a.isValid() || ! b.isValid() || a.getBounds() != b.getBounds())
    {
        std::cerr << "orvane_png_difference: unreadable pictures or different sizes\n";
        return 2;
    }

    int count = 0;
    const juce::Image::BitmapData pa (a, juce::Image::BitmapData::readOnly), pb (b, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (channelDistance (pa.getPixelColour (x, y), pb.getPixelColour (x, y)) > clearDifference)
                ++count;

    std::cout << count << "\n";
    return 0;
}
