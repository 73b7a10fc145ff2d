/*
 * Judges two kinds of plot by counting pixels of the expected colours, and checks the level
 * figures behind one of them by calculation. Path plots are made from a circle held at one height,
 * so the trace has one colour and two heights can be compared. Level plots are made from a signal
 * in one channel only, so one side's fill should dominate. The counts are compared with wide
 * margins, since exact pixels depend on rendering.
 */
#include "LevelPlot.h"
#include "PathPlot.h"
#include "state/PluginState.h"
#include "ui/Palette.h"

#include <gtest/gtest.h>

using namespace orvane::host;

namespace
{
// Pixels within a small distance of a colour.
int countNear (const juce::Image& image, juce::Colour colour)
{
    // A pixel counts when its channel differences add up to less than 24, so blended edge pixels
    // further off are left out.
    int count = 0;
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto c = pixels.getPixelColour (x, y);
            if (std::abs (c.getRed() - colour.getRed()) + std::abs (c.getGreen() - colour.getGreen())
                    + std::abs (c.getBlue() - colour.getBlue()) < 24)
                ++count;
        }
    return count;
}

PathTimeline circleAtHeight (float z)
{
    orvane::MotionPath path;
    // The 33 points include both 0 and a full turn, so the circle closes. It starts straight ahead
    // at y = -0.8 and moves towards negative x.
    for (int i = 0; i <= 32; ++i)
    {
        const float a = juce::MathConstants<float>::twoPi * (float) i / 32.0f;
        path.points.push_back ({ -std::sin (a) * 0.8f, -std::cos (a) * 0.8f, z, (double) i });
    }
    path.rebuildGeometry();

    PathTimeline t;
    juce::String error;
    // The parameter tree is empty, so the timeline falls back on its default length.
    const auto bytes = orvane::PluginState::write (juce::ValueTree (orvane::PluginState::stateType), {}, path);
    EXPECT_TRUE (PathTimeline::fromPluginState (bytes, t, error)) << error;
    return t;
}
} // namespace

TEST (PathPlot, HeightIsDrawnAsColour)
{
    const auto above = drawPathPlot (circleAtHeight (1.0f), "above");
    const auto below = drawPathPlot (circleAtHeight (-1.0f), "below");

    // The trace is several thousand pixels of its height's colour; the legend's
    // gradient holds only a few hundred of each end.
    const int goldAbove = countNear (above, heightColour (1.0f)), goldBelow = countNear (below, heightColour (1.0f));
    const int blueAbove = countNear (above, heightColour (-1.0f)), blueBelow = countNear (below, heightColour (-1.0f));
    // The ratios show that colour follows height; the absolute counts below show that a trace was
    // really drawn, which ratios of tiny counts would not.
    EXPECT_GT (goldAbove, 4 * goldBelow);
    EXPECT_GT (blueBelow, 4 * blueAbove);
    EXPECT_GT (goldAbove, 3000);
    EXPECT_GT (blueBelow, 3000);
}

TEST (LevelPlot, WindowLevelsAreRmsInDecibels)
{
    // A window of 960 samples holds exactly 20 periods of 1 kHz, 48 samples each, so every window
    // has the same RMS: 0.5 / √2, about -9.03 dB. One second gives 50 windows.
    constexpr int rate = 48000, window = 960;
    std::vector<float> sine (rate);
    for (int i = 0; i < rate; ++i)
        sine[(size_t) i] = 0.5f * std::sin (juce::MathConstants<float>::twoPi * 1000.0f * (float) i / rate);

    const auto levels = windowLevels (sine.data(), rate, window);
    ASSERT_EQ (levels.size(), 50u);
    for (const float level : levels)
        EXPECT_NEAR (level, 20.0 * std::log10 (0.5 / std::sqrt (2.0)), 0.01);

    const std::vector<float> silence (window * 2, 0.0f);
    // A zero RMS has no finite logarithm; the test accepts any very low level, including minus
    // infinity.
    for (const float level : windowLevels (silence.data(), (int) silence.size(), window))
        EXPECT_LT (level, -150.0f);
}

TEST (LevelPlot, TheLouderSideFillsTheBalance)
{
    juce::AudioBuffer<float> leftOnly (2, 48000);
    leftOnly.clear();
    for (int i = 0; i < leftOnly.getNumSamples(); ++i)
        leftOnly.setSample (0, i, 0.3f * std::sin (0.05f * (float) i));

    const auto image = drawLevelPlot (leftOnly, 48000.0, "left only");
    // The fill is expected as the side's colour mixed 15 percent towards the panel. The alpha is
    // set to 1 first so that the mix is between opaque colours, like the pixels read back.
    const int left = countNear (image, orvane::palette::accentBright.withAlpha (1.0f).interpolatedWith (orvane::palette::panel, 0.15f));
    const int right = countNear (image, orvane::palette::goldBright.interpolatedWith (orvane::palette::panel, 0.15f));
    EXPECT_GT (left, 20000);
    // A small remainder is allowed, as the right side's colour may appear outside the balance
    // fill.
    EXPECT_LT (right, 2000);
}
