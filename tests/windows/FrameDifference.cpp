// How far two pictures of one window are apart, in two measures that text drawn by different
// rasterisers (GDI, FreeType) barely moves but a wrong picture does: the share of pixels
// that differ clearly, and the 16 x 16 blocks whose average colour differs.
// usage: orvane_frame_difference A.png B.png MOST_CLEAR_PERCENT MOST_BLOCKS
// Prints both measures; exits 1 when either is above its limit, 2 when the pictures cannot
// be compared (unreadable, or of different sizes).
#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>

namespace
{
constexpr int clearDifference = 24; // levels in some channel: antialiasing stays below
constexpr int blockSize = 16;
constexpr double blockDifference = 8.0; // levels of a block's mean in some channel

int channelDistance (juce::Colour a, juce::Colour b)
{
    return std::max ({ std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                       std::abs (a.getBlue() - b.getBlue()) });
}

struct Measures
{
    int clearPixels = 0, pixels = 0;
    int differingBlocks = 0, blocks = 0;
    double largestBlockDifference = 0.0;
};

std::array<double, 3> meanColour (const juce::Image::BitmapData& picture, juce::Rectangle<int> block)
{
    std::array<double, 3> sum {};

    for (int y = block.getY(); y < block.getBottom(); ++y)
        for (int x = block.getX(); x < block.getRight(); ++x)
        {
            const auto colour = picture.getPixelColour (x, y);
            sum[0] += colour.getRed();
            sum[1] += colour.getGreen();
            sum[2] += colour.getBlue();
        }

    for (auto& channel : sum)
        channel /= block.getWidth() * block.getHeight();

    return sum;
}

double blockDistance (const juce::Image::BitmapData& a, const juce::Image::BitmapData& b, juce::Rectangle<int> block)
{
    const auto first = meanColour (a, block), second = meanColour (b, block);
    double largest = 0.0;

    for (size_t channel = 0; channel < first.size(); ++channel)
        largest = std::max (largest, std::abs (first[channel] - second[channel]));

    return largest;
}

Measures measure (const juce::Image& first, const juce::Image& second)
{
    const juce::Image::BitmapData a (first, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData b (second, juce::Image::BitmapData::readOnly);
    Measures m;
    m.pixels = a.width * a.height;

    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (channelDistance (a.getPixelColour (x, y), b.getPixelColour (x, y)) > clearDifference)
                ++m.clearPixels;

    const juce::Rectangle<int> whole (a.width, a.height);

    for (int top = 0; top < a.height; top += blockSize)
        for (int left = 0; left < a.width; left += blockSize)
        {
            const double distance = blockDistance (a, b, juce::Rectangle<int> (left, top, blockSize, blockSize).getIntersection (whole));
            ++m.blocks;
            m.differingBlocks += distance > blockDifference ? 1 : 0;
            m.largestBlockDifference = std::max (m.largestBlockDifference, distance);
        }

    return m;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 5)
    {
        std::cerr << "usage: orvane_frame_difference A.png B.png MOST_CLEAR_PERCENT MOST_BLOCKS\n";
        return 2;
    }

    const auto first = juce::ImageFileFormat::loadFrom (juce::File (juce::String::fromUTF8 (argv[1])));
    const auto second = juce::ImageFileFormat::loadFrom (juce::File (juce::String::fromUTF8 (argv[2])));

    if (! first.isValid() || ! second.isValid())
    {
        std::cerr << "orvane_frame_difference: unreadable picture\n";
        return 2;
    }

    if (first.getBounds() != second.getBounds())
    {
        std::cout << "different sizes: " << first.getWidth() << "x" << first.getHeight() << " against "
                  << second.getWidth() << "x" << second.getHeight() << "\n";
        return 2;
    }

    const auto m = measure (first, second);
    const double clearPercent = 100.0 * m.clearPixels / m.pixels;
    std::cout << juce::String (clearPercent, 2) << " % of the pixels differ by more than " << clearDifference
              << " levels; " << m.differingBlocks << " of " << m.blocks << " " << blockSize << "x" << blockSize
              << " blocks by more than " << blockDifference << " on average (at most "
              << juce::String (m.largestBlockDifference, 1) << ")\n";
    return clearPercent <= std::atof (argv[3]) && m.differingBlocks <= std::atoi (argv[4]) ? 0 : 1;
}
