#include "EditorControls.h"
#include "EditorFixture.h"
#include "PixelChecks.h"

#include "ui/EditorLayout.h"
#include "ui/Palette.h"
#include "ui/RackPanel.h"

namespace
{
using juce::Colour;

enum class Strip { header, bottom, main };

struct Placed
{
    const char* name;
    juce::Component* control;
    juce::Rectangle<int> expected;
    Strip strip;
};

// Every control of the window with the place the layout gives it at this size.
std::vector<Placed> placesOf (const EditorControls& c, const orvane::EditorLayout& l)
{
    return {
        { "logo", c.logo, l.logo, Strip::header },
        { "presetBox", c.presetBox, l.presetBox, Strip::header },
        { "savePresetButton", c.savePresetButton, l.savePresetButton, Strip::header },
        { "undoButton", c.undoButton, l.undoButton, Strip::header },
        { "displayScaleBox", c.displayScaleBox, l.displayScaleBox, Strip::header },
        { "helpButton", c.helpButton, l.helpButton, Strip::header },
        { "workflowGroup", c.workflowGroup, l.workflowGroup, Strip::bottom },
        { "drawModeBox", c.drawModeBox, l.drawModeBox, Strip::bottom },
        { "sourceButton", c.sourceButton, l.sourceButton, Strip::bottom },
        { "lengthBox", c.lengthBox, l.lengthBox, Strip::bottom },
        { "triggerBox", c.triggerBox, l.triggerBox, Strip::bottom },
        { "loopButton", c.loopButton, l.loopButton, Strip::bottom },
        { "binauralButton", c.binauralButton, l.binauralButton, Strip::bottom },
        { "binauralMenuButton", c.binauralMenuButton, l.binauralMenuButton, Strip::bottom },
        { "replayButton", c.replayButton, l.replayButton, Strip::bottom },
        { "clearButton", c.clearButton, l.clearButton, Strip::bottom },
        { "smoothButton", c.smoothButton, l.smoothButton, Strip::bottom },
        { "smoothAmountLabel", c.smoothAmountLabel, l.smoothAmountLabel, Strip::bottom },
        { "smoothAmountSlider", c.smoothAmountSlider, l.smoothAmountSlider, Strip::bottom },
        { "dryWetLabel", c.dryWetLabel, l.dryWetLabel, Strip::bottom },
        { "dryWetSlider", c.dryWetSlider, l.dryWetSlider, Strip::bottom },
        { "hintLabel", c.hintLabel, l.hintLabel, Strip::bottom },
        { "heightLabel", c.heightLabel, l.heightLabel, Strip::main },
        { "heightSlider", c.heightSlider, l.heightSlider, Strip::main },
        { "canvas", c.canvas, l.canvas, Strip::main },
    };
}

// The recessed strips the rack panel draws behind the header and bottom rows.
struct RackStrips
{
    explicit RackStrips (juce::Point<int> size)
    {
        const auto s = std::min ((float) size.x / 1184.0f, (float) size.y / 800.0f);
        const auto woodW = 46.0f * s;
        const auto plate = juce::Rectangle<float> (woodW, 0.0f, (float) size.x - 2.0f * woodW, (float) size.y).reduced (3.0f * s);
        auto inner = plate.reduced (10.0f * s);
        header = inner.removeFromTop (64.0f * s);
        bottom = inner.removeFromBottom (157.0f * s);
        rule = { header.getX() + 12.0f * s, header.getBottom() - 2.0f * s, 150.0f * s, 2.0f * s };
    }

    // The header strip's vertical gradient at a row.
    Colour headerAt (float y) const
    {
        return Colour (0xff101012).interpolatedWith (Colour (0xff030305), (y - header.getY()) / header.getHeight());
    }

    juce::Rectangle<float> header, bottom, rule;
};

// How many pixels of the area lie within the tolerance of the colour expected at their row.
int pixelsMatching (const juce::Image& image, juce::Rectangle<int> area, const std::function<Colour (int y)>& expectedAtRow,
                    int tolerance)
{
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            n += pixels::channelDistance (image.getPixelAt (x, y), expectedAtRow (y)) <= tolerance ? 1 : 0;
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
        const EditorControls controls (*editor);

        if (const auto id = GetParam().displayScaleId; id != 1)
            dynamic_cast<juce::ComboBox&> (*controls.displayScaleBox).setSelectedId (id, juce::sendNotificationSync);
        if (const auto id = GetParam().factoryMotion; id != 0)
            dynamic_cast<juce::ComboBox&> (*controls.presetBox).setSelectedId (id, juce::sendNotificationSync);
    }
};
} // namespace

TEST_P (WindowSnapshotTest, ShowsEveryControlAtItsPlaceOnTheRack)
{
    const auto size = GetParam().size;
    ASSERT_EQ (editor->getWidth(), size.x);
    ASSERT_EQ (editor->getHeight(), size.y);
    const auto snapshot = editor->createComponentSnapshot (editor->getLocalBounds());
    save (snapshot, "window-" + juce::String (size.x) + "x" + juce::String (size.y));

    const EditorControls controls (*editor);
    const RackStrips strips (size);
    const auto rackAlone = pixels::render (size.x, size.y, [&] (juce::Graphics& g) {
        paintRackPanel (g, juce::Rectangle<int> (size.x, size.y).toFloat());
    });

    for (const auto& placed : placesOf (controls, orvane::layoutEditor (size.x, size.y)))
    {
        SCOPED_TRACE (placed.name);
        ASSERT_NE (placed.control, nullptr);
        const auto bounds = placed.control->getBounds();
        EXPECT_EQ (bounds, placed.expected);
        EXPECT_TRUE (placed.control->isVisible());

        // Within a pixel: the layout rounds its sizes, the drawing does not.
        if (placed.strip != Strip::main)
        {
            const auto strip = placed.strip == Strip::header ? strips.header : strips.bottom;
            EXPECT_TRUE (strip.expanded (1.0f).contains (bounds.toFloat())) << bounds.toString();
        }

        const auto area = bounds.getWidth() * bounds.getHeight();
        EXPECT_GT (pixelsDiffering (snapshot, rackAlone, bounds), area / 50) << "the control paints itself over the rack";
    }

    // The accent rule under the logo stays in view along its whole length.
    const juce::Rectangle<int> ruleRow ((int) strips.rule.getX() + 1, juce::roundToInt (strips.rule.getCentreY() - 0.5f),
                                        (int) strips.rule.getWidth() - 2, 1);
    const auto onRule = pixelsMatching (snapshot, ruleRow, [&] (int y) {
        return pixels::over (strips.headerAt ((float) y + 0.5f), palette::accent, 189.0f / 255.0f);
    }, 8);
    EXPECT_EQ (onRule, ruleRow.getWidth());

    // Between the undo button and the help button the header stays empty.
    const auto l = orvane::layoutEditor (size.x, size.y);
    const juce::Rectangle<int> emptyHeader (l.undoButton.getRight() + 4, l.undoButton.getY(),
                                            l.helpButton.getX() - l.undoButton.getRight() - 8, l.undoButton.getHeight());
    EXPECT_GT (emptyHeader.getWidth(), 300);
    const auto onStrip = pixelsMatching (snapshot, emptyHeader, [&] (int y) { return strips.headerAt ((float) y + 0.5f); }, 2);
    EXPECT_EQ (onStrip, emptyHeader.getWidth() * emptyHeader.getHeight());

    // CLEAR is red.
    const auto clearMiddle = l.clearButton.reduced (l.clearButton.getWidth() / 4, l.clearButton.getHeight() / 4);
    const auto clear = pixels::mean (snapshot, clearMiddle);
    EXPECT_GT (clear.getRed(), clear.getBlue() + 40) << clear.toString();
}

INSTANTIATE_TEST_SUITE_P (DesignAndLargest, WindowSnapshotTest,
                          ::testing::Values (WindowCase { 1, { 1184, 800 }, 0 }, WindowCase { 3, { 1658, 1120 }, 6 }),
                          [] (const auto& testCase) {
                              return std::to_string (testCase.param.size.x) + "x" + std::to_string (testCase.param.size.y);
                          });
