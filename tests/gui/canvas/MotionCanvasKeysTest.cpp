#include "CanvasFixture.h"
#include "XKeyboard.h"

namespace
{
class CanvasKeysTest : public CanvasTest
{
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        keyboard.emplace (*canvas);
        canvas->grabKeyboardFocus();
        settle();
        ASSERT_TRUE (canvas->hasKeyboardFocus (false));
    }

    void TearDown() override
    {
        keyboard.reset();
        CanvasTest::TearDown();
    }

    // Moves without a button, as the pen does in a locked drawing.
    void moveThrough (std::initializer_list<float> xs, float y = 0.2f)
    {
        for (const float x : xs)
            mouse->moveTo (screenOf (x, y));
    }

    bool drawingFollowsThePen() { return host.processor.getEditorLink().isUiPositionActive(); }

    std::optional<XKeyboard> keyboard;
};
} // namespace

TEST_F (CanvasKeysTest, DStartsAndEndsALockedDrawing)
{
    moveThrough ({ -0.9f });
    keyboard->tap ("d");
    EXPECT_TRUE (drawingFollowsThePen());

    moveThrough ({ -0.6f, -0.3f, 0.0f });
    EXPECT_EQ (published().points.size(), 3u);

    keyboard->tap ("d");
    EXPECT_FALSE (drawingFollowsThePen());
    EXPECT_TRUE (takeRestartRequest());

    moveThrough ({ 0.3f, 0.6f });
    const auto path = published();
    ASSERT_EQ (path.points.size(), 3u);
    EXPECT_NEAR (path.points[2].x, 0.0f, 1.0e-4f);

    // A held key repeats presses without releases: only the first one counts.
    keyboard->press ("d");
    keyboard->press ("d");
    keyboard->press ("d");
    EXPECT_TRUE (drawingFollowsThePen());
    keyboard->release ("d");
    keyboard->tap ("D");
    EXPECT_FALSE (drawingFollowsThePen());
}

TEST_F (CanvasKeysTest, DWithTheButtonHeldLocksTheRunningDrawing)
{
    mouse->press (screenOf (-0.6f, 0.2f));
    mouse->dragTo (screenOf (-0.3f, 0.2f));
    keyboard->tap ("d");

    // The release ends nothing; the pen draws on where it goes after it.
    mouse->release (screenOf (-0.3f, 0.2f));
    EXPECT_TRUE (drawingFollowsThePen());
    moveThrough ({ 0.0f, 0.3f });
    EXPECT_EQ (published().points.size(), 4u);

    // Another press adds its point; a right-button press ends the drawing.
    mouse->click (screenOf (0.6f, 0.2f));
    EXPECT_EQ (published().points.size(), 5u);
    mouse->moveTo (screenOf (0.8f, 0.8f));
    mouse->click (screenOf (0.8f, 0.8f), juce::ModifierKeys::rightButtonModifier);
    EXPECT_FALSE (drawingFollowsThePen());
    EXPECT_EQ (published().points.size(), 6u);
    EXPECT_TRUE (takeRestartRequest());
}

TEST_F (CanvasKeysTest, EscapeAndFocusLossEndALockedDrawing)
{
    const struct { const char* name; std::function<void()> end; } ways[] = {
        { "Escape", [this] { keyboard->tap ("Escape"); } },
        { "focus loss", [this] { canvas->giveAwayKeyboardFocus(); } },
    };

    for (const auto& way : ways)
    {
        canvas->grabKeyboardFocus();
        keyboard->tap ("d");
        moveThrough ({ -0.5f, 0.5f });
        ASSERT_TRUE (drawingFollowsThePen()) << way.name;

        way.end();
        EXPECT_FALSE (drawingFollowsThePen()) << way.name;
        EXPECT_TRUE (takeRestartRequest()) << way.name;
        moveThrough ({ 0.7f });
        EXPECT_EQ (published().points.size(), 2u) << way.name;
    }

    // Escape outside a locked drawing is left to the window.
    EXPECT_FALSE (canvas->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
}
