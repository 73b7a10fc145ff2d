#include "MockEditor.h"
#include "PixelChecks.h"
#include "WindowFixture.h"

#include "ui/Palette.h"

// The window as a user sees it, at the smallest and the largest size, saved as PNG for review.
class MockWindowSnapshotTest : public WindowTest, public ::testing::WithParamInterface<juce::Point<int>>
{
};

TEST_P (MockWindowSnapshotTest, RendersTheRackWithItsControls)
{
    const auto size = GetParam();
    MockEditor editor;
    editor.setSize (size.x, size.y);
    showOnDesktop (editor);

    const auto snapshot = editor.createComponentSnapshot (editor.getLocalBounds());
    const auto file = juce::File (ORVANE_GUI_SNAPSHOT_DIR).getChildFile ("mock-window-" + juce::String (size.x) + "x" + juce::String (size.y) + ".png");
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    juce::FileOutputStream out (file);
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (snapshot, out));

    // The header and bottom controls stand inside the recessed strips drawn behind them
    // (within a pixel: the layout rounds its sizes, the drawing does not).
    const auto s = std::min ((float) size.x / 1184.0f, (float) size.y / 800.0f);
    auto inner = juce::Rectangle<float> (46.0f * s, 0.0f, (float) size.x - 92.0f * s, (float) size.y).reduced (13.0f * s);
    const auto header = inner.removeFromTop (64.0f * s);
    const auto bottom = inner.removeFromBottom (157.0f * s);

    for (juce::Component* c : std::initializer_list<juce::Component*> { &editor.logo, &editor.presetBox, &editor.savePresetButton, &editor.undoButton,
                     &editor.helpButton, &editor.displayScaleBox })
        EXPECT_TRUE (header.expanded (1.0f).contains (c->getBounds().toFloat())) << c->getBounds().toString();

    for (juce::Component* c : std::initializer_list<juce::Component*> { &editor.workflowGroup, &editor.clearButton, &editor.binauralButton,
                     &editor.dryWetSlider, &editor.hintLabel })
        EXPECT_TRUE (bottom.expanded (1.0f).contains (c->getBounds().toFloat())) << c->getBounds().toString();

    // The accent rule under the logo stays in view.
    const auto rule = juce::Point<float> (header.getX() + 87.0f * s, header.getBottom() - 1.0f * s).toInt();
    EXPECT_LE (pixels::channelDistance (snapshot.getPixelAt (rule.x, rule.y), palette::accent), 60) << snapshot.getPixelAt (rule.x, rule.y).toString();
}

INSTANTIATE_TEST_SUITE_P (DesignAndLargest, MockWindowSnapshotTest,
                          ::testing::Values (juce::Point<int> { 1184, 800 }, juce::Point<int> { 1658, 1120 }));
