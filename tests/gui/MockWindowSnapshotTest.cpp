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

    EXPECT_EQ (snapshot.getWidth(), size.x);
}

INSTANTIATE_TEST_SUITE_P (DesignAndLargest, MockWindowSnapshotTest,
                          ::testing::Values (juce::Point<int> { 1184, 800 }, juce::Point<int> { 1658, 1120 }));
