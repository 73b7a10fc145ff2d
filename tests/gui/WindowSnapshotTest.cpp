#include "EditorFixture.h"
#include "ExpectedPalette.h"
#include "PixelChecks.h"

#include "ui/RackPanel.h"

namespace
{
using juce::Colour;
using orvane::Control;

// The rack's recessed strips and the accent rule under the logo, at the design size; a
// window scaled by s shows them s times as large.
const juce::Rectangle<float> headerStrip { 59.0f, 13.0f, 1066.0f, 64.0f };
const juce::Rectangle<float> bottomStrip { 59.0f, 630.0f, 1066.0f, 157.0f };
const juce::Rectangle<float> accentRule { 71.0f, 75.0f, 150.0f, 2.0f };
// The header strip's gradient, from its top row to its bottom row.
const Colour headerTop { 0xff101012 }, headerBottom { 0xff030305 };
constexpr float accentRuleAlpha = 189.0f / 255.0f;

// The header strip's colour at a row of a window scaled by s.
Colour headerAt (float y, float s)
{
    const auto strip = headerStrip * s;
    return headerTop.interpolatedWith (headerBottom, (y - strip.getY()) / strip.getHeight());
}

// How many pixels of the area lie within the tolerance of the colour expected at their row.
int pixelsMatching (const juce::Image& image, juce::Rectangle<int> area, const std::function<Colour (int y)>& expectedAtRow,
                    int tolerance)
{
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            n += orvane::test::pixels::channelDistance (image.getPixelAt (x, y), expectedAtRow (y)) <= tolerance ? 1 : 0;
    return n;
}

int pixelsDiffering (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            n += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;
    return n;
}

void save (const juce::Image& image, const juce::String& name)
{
    const auto file = juce::File (ORVANE_GUI_SNAPSHOT_DIR).getChildFile (name + ".png");
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    juce::FileOutputStream out (file);
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
}

// The window as a user sees it: freshly opened at the design size, and after choosing
// 140 % and the rising spiral.
struct WindowCase
{
    int displayScaleId;
    juce::Point<int> size;
    float scale;
    int factoryMotion; // 0: none
};

void PrintTo (const WindowCase& c, std::ostream* os) { *os << c.size.x << "x" << c.size.y; }

class WindowSnapshotTest : public EditorTest, public ::testing::WithParamInterface<WindowCase>
{
protected:
    void SetUp() override
    {
        processor.prepareToPlay (48000.0, 512);
        open();

        if (const auto id = GetParam().displayScaleId; id != 1)
            control<juce::ComboBox> (Control::displayScaleBox)->setSelectedId (id, juce::sendNotificationSync);
        if (const auto id = GetParam().factoryMotion; id != 0)
            control<juce::ComboBox> (Control::presetBox)->setSelectedId (id, juce::sendNotificationSync);
    }
};
} // namespace

TEST_P (WindowSnapshotTest, ShowsEveryControlOnTheRacksStrips)
{
    const auto size = GetParam().size;
    const auto s = GetParam().scale;
    ASSERT_EQ (editor->getWidth(), size.x);
    ASSERT_EQ (editor->getHeight(), size.y);
    const auto snapshot = editor->createComponentSnapshot (editor->getLocalBounds());
    save (snapshot, "window-" + juce::String (size.x) + "x" + juce::String (size.y));

    const auto rackAlone = orvane::test::pixels::render (size.x, size.y, [&] (juce::Graphics& g) {
        orvane::paintRackPanel (g, juce::Rectangle<int> (size.x, size.y).toFloat());
    });

    for (const auto& row : orvane::windowControls)
    {
        SCOPED_TRACE (row.componentId);
        auto* c = control (row.control);
        ASSERT_NE (c, nullptr);
        const auto bounds = c->getBounds();

        // A control in the header or the bottom rows stands on its strip, within a pixel.
        for (const auto strip : { headerStrip * s, bottomStrip * s })
        {
            if (strip.intersects (bounds.toFloat()))
            {
                EXPECT_TRUE (strip.expanded (1.0f).contains (bounds.toFloat())) << bounds.toString();
            }
        }

        const auto area = bounds.getWidth() * bounds.getHeight();
        EXPECT_GT (pixelsDiffering (snapshot, rackAlone, bounds), area / 50) << "the control paints itself over the rack";
    }

    // The accent rule under the logo stays in view along its whole length.
    const auto rule = accentRule * s;
    const juce::Rectangle<int> ruleRow ((int) rule.getX() + 1, juce::roundToInt (rule.getCentreY() - 0.5f), (int) rule.getWidth() - 2, 1);
    const auto onRule = pixelsMatching (snapshot, ruleRow, [&] (int y) {
        return orvane::test::pixels::over (headerAt ((float) y + 0.5f, s), orvane::test::expectedPalette::accent, accentRuleAlpha);
    }, 8);
    EXPECT_EQ (onRule, ruleRow.getWidth());

    // Between the undo button and the help button the header strip stays empty.
    const auto undo = control (Control::undoButton)->getBounds();
    const auto help = control (Control::helpButton)->getBounds();
    const juce::Rectangle<int> emptyHeader (undo.getRight() + 4, undo.getY(), help.getX() - undo.getRight() - 8, undo.getHeight());
    EXPECT_GT (emptyHeader.getWidth(), 300);
    const auto onStrip = pixelsMatching (snapshot, emptyHeader, [&] (int y) { return headerAt ((float) y + 0.5f, s); }, 2);
    EXPECT_EQ (onStrip, emptyHeader.getWidth() * emptyHeader.getHeight());

    // CLEAR is red: halfway down, between its lit top and its shaded bottom, the body beside
    // the caption is close to the red itself.
    const auto clear = control (Control::clearButton)->getBounds();
    const auto body = snapshot.getPixelAt (clear.getX() + 8, clear.getCentreY());
    EXPECT_LE (orvane::test::pixels::channelDistance (body, orvane::test::expectedPalette::red), 14) << body.toString();
}

INSTANTIATE_TEST_SUITE_P (DesignAndLargest, WindowSnapshotTest,
                          ::testing::Values (WindowCase { 1, { 1184, 800 }, 1.0f, 0 }, WindowCase { 3, { 1658, 1120 }, 1.4f, 6 }),
                          [] (const auto& testCase) {
                              return std::to_string (testCase.param.size.x) + "x" + std::to_string (testCase.param.size.y);
                          });
