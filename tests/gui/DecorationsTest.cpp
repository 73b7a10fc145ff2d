/*
 * Paints two decorative components into images and checks single pixels or counts of matching
 * ones, so no reference picture is needed. The logo tests work out from the component's size where
 * words and diamond must lie, then look for their colours there. The group tests compare pixels
 * with blended colours, and use a shown window to see which component a click would reach.
 */
#include "PixelChecks.h"
#include "WindowFixture.h"

#include "ui/MotionWorkflowGroup.h"
#include "ui/OrvaneLogo.h"
#include "ui/Palette.h"

namespace
{
// Renders the component with its children straight into an image, over a known background, so that
// translucent parts have predictable colours.
juce::Image paintComponent (juce::Component& component, juce::Colour background)
{
    return orvane::test::pixels::render (component.getWidth(), component.getHeight(),
                           [&] (juce::Graphics& g) { component.paintEntireComponent (g, false); }, background);
}

// Bright and nearly grey: the second condition keeps the coloured diamond from being counted as
// lettering.
bool isChalk (juce::Colour c) { return orvane::test::pixels::brightness (c) > 170 && orvane::test::pixels::isGrey (c, 16); }

bool isAccent (juce::Colour c) { return orvane::test::pixels::channelDistance (c, orvane::palette::accent) <= 6; }

// The logo's geometry as its bounds determine it.
struct LogoSize
{
    int width, height;

    // The height left after 4 px above and below; the width loses 2 px on each side.
    float h() const { return (float) height - 8.0f; }
    float cx() const { return 2.0f + ((float) width - 4.0f) / 2.0f; }
    // The diamond's full width, held between 9 and 13 px: a height of 48 gives 0.3 * 40 = 12,
    // while 68 gives 18, cut to 13.
    float m() const { return juce::jlimit (9.0f, 13.0f, 0.3f * h()); }
    // Also the suffix of the test's name, where GoogleTest accepts only letters, digits and
    // underscores: "210x48".
    std::string name() const { return std::to_string (width) + "x" + std::to_string (height); }
};

// GoogleTest finds this by the argument's namespace and prints the size in failures instead of raw
// bytes.
void PrintTo (const LogoSize& size, std::ostream* os) { *os << size.name(); }

class LogoTest : public ::testing::TestWithParam<LogoSize>
{
};
} // namespace

// "ORV" ends 9 px left of the diamond, "ANE" starts 9 px right of it, the diamond in the middle.
TEST_P (LogoTest, DrawsBothWordsBesideTheDiamond)
{
    const auto size = GetParam();
    orvane::OrvaneLogo logo;
    logo.setSize (size.width, size.height);
    const auto image = paintComponent (logo, juce::Colours::black);

    const auto cx = size.cx();
    const auto m = size.m();
    // At 210x48 the centre is 105 and m is 12, so the left band ends at 105 - 6 - 9 = 90, the
    // right one starts at 120, and the gap between them is 30 px wide.
    const auto leftBand = juce::Rectangle<int> (0, 0, juce::roundToInt (cx - m / 2.0f - 9.0f), size.height);
    const auto rightStart = juce::roundToInt (cx + m / 2.0f + 9.0f);
    const auto rightBand = juce::Rectangle<int> (rightStart, 0, size.width - rightStart, size.height);
    const auto gaps = juce::Rectangle<int> (leftBand.getRight(), 0, rightStart - leftBand.getRight(), size.height);

    EXPECT_GT (orvane::test::pixels::count (image, leftBand, isChalk), 40);
    EXPECT_GT (orvane::test::pixels::count (image, rightBand, isChalk), 40);
    EXPECT_EQ (orvane::test::pixels::count (image, gaps, isChalk), 0) << "nothing but the diamond between the words";

    // Right-justified "ORV" reaches its band's right edge, left-justified "ANE" its band's left edge.
    EXPECT_GT (orvane::test::pixels::count (image, leftBand.withTrimmedLeft (leftBand.getWidth() - 4), isChalk), 0);
    EXPECT_GT (orvane::test::pixels::count (image, juce::Rectangle<int> (rightStart, 0, 4, size.height), isChalk), 0);

    const auto cy = 4.0f + size.h() / 2.0f;
    EXPECT_TRUE (isAccent (image.getPixelAt ((int) cx, (int) cy))) << image.getPixelAt ((int) cx, (int) cy).toString();
    // At 210x48 this is x = 117, beyond the diamond's right tip at 105 + 6 = 111.
    EXPECT_FALSE (isAccent (image.getPixelAt ((int) (cx + m), (int) cy))) << "the diamond is m wide";
}

INSTANTIATE_TEST_SUITE_P (DesignAndLargest, LogoTest, ::testing::Values (LogoSize { 210, 48 }, LogoSize { 294, 68 }),
                          [] (const auto& testCase) { return testCase.param.name(); });

// A logo too narrow for the words keeps only the diamond.
TEST (LogoTest, TooNarrowForWordsShowsOnlyTheDiamond)
{
    for (auto width : { 34, 20, 4 })
    {
        orvane::OrvaneLogo logo;
        logo.setSize (width, 48);
        const auto image = paintComponent (logo, juce::Colours::black);

        EXPECT_EQ (orvane::test::pixels::count (image, image.getBounds(), isChalk), 0) << width;
        // At width 4 nothing is left between the side margins, so only the absence of lettering is
        // checked there.
        if (width >= 20)
        {
            EXPECT_TRUE (isAccent (image.getPixelAt (juce::roundToInt (2.0f + ((float) width - 4.0f) / 2.0f), 24))) << width;
        }
    }
}

namespace
{
class WorkflowGroupTest : public WindowTest
{
};
} // namespace

// A shaded frame with a violet rule along its bottom edge, drawn over whatever lies below.
TEST_F (WorkflowGroupTest, ShadesItsAreaAndRulesItsBottomEdge)
{
    // A mid grey, since black shading would not show on a black background.
    const auto background = juce::Colour (0xff404040);

    for (auto size : { juce::Point<int> { 248, 49 }, juce::Point<int> { 348, 69 } })
    {
        orvane::MotionWorkflowGroup group;
        group.setSize (size.x, size.y);
        const auto image = paintComponent (group, background);
        // Black at 61/255 darkens each channel from 64 to about 49; the small tolerances below
        // absorb rounding.
        const auto inside = orvane::test::pixels::over (background, juce::Colours::black, 61.0f / 255.0f);

        EXPECT_LE (orvane::test::pixels::channelDistance (image.getPixelAt (size.x / 2, size.y / 2), inside), 2);
        // The rule is blended over the shaded colour, not over the bare background.
        EXPECT_LE (orvane::test::pixels::channelDistance (image.getPixelAt (size.x / 2, size.y - 2), orvane::test::pixels::over (inside, orvane::palette::accent, 117.0f / 255.0f)), 3);
        EXPECT_LE (orvane::test::pixels::channelDistance (image.getPixelAt (size.x / 2, size.y - 4), inside), 2) << "the rule is 1.5 px high";
        EXPECT_GT (orvane::test::pixels::channelDistance (image.getPixelAt (0, size.y / 2), inside), 2) << "the outline";
    }
}

// Clicks on the frame reach the controls it surrounds, and the parent where it has none.
TEST_F (WorkflowGroupTest, LetsClicksThroughToTheControls)
{
    juce::Component window;
    window.setSize (300, 100);
    juce::TextButton button ("PATH DRAW");
    orvane::MotionWorkflowGroup group;
    window.addAndMakeVisible (button);
    // Added after the button, so the group lies in front and would take the click if it accepted
    // any.
    window.addAndMakeVisible (group);
    button.setBounds (10, 10, 120, 40);
    group.setBounds (0, 0, 300, 60);
    // getComponentAt finds nothing in a component that is not visible.
    showOnDesktop (window);

    // The first point lies in both the button and the group, the second in the group alone.
    EXPECT_EQ (window.getComponentAt (50, 30), &button);
    EXPECT_EQ (window.getComponentAt (200, 30), &window);
}
