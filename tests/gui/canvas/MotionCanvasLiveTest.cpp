/*
 * Draws on the motion canvas with a scripted mouse while a test host moves the timeline, then
 * checks what LIVE DRAW records and what the host hears of it. A pen event takes its beat from the
 * block run before it, so blocks and pen events must alternate where timing is checked. The
 * results are read back from the published path, the parameters, the gestures caught by
 * AutomationRecorder and, for a refused stroke, the pixels of a snapshot.
 */
#include "CanvasFixture.h"
#include "ui/Palette.h"

namespace
{
// What a host records of the X, Y and Z parameters: gestures and values, in order.
struct AutomationRecorder : juce::AudioProcessorListener
{
    // The processor is held by reference and the destructor unregisters from it, so it must
    // outlive the recorder.
    explicit AutomationRecorder (juce::AudioProcessor& p) : processor (p) { processor.addListener (this); }
    ~AutomationRecorder() override { processor.removeListener (this); }

    static bool isPosition (int index)
    {
        // One range check is enough only while x, y and z have consecutive indices; the
        // expectations on xIndex + i below rely on the same order.
        return index >= (int) orvane::Parameter::x && index <= (int) orvane::Parameter::z;
    }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        if (isPosition (index))
            events.push_back ({ 'v', index, value });
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        if (isPosition (index))
            events.push_back ({ 'b', index, 0.0f });
    }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        if (isPosition (index))
            events.push_back ({ 'e', index, 0.0f });
    }

    struct Event
    {
        char kind;
        int index;
        // Normalised to 0..1, as JUCE reports it to listeners, not in the parameter's own range; 0
        // for gesture events.
        float value;
    };

    int count (char kind) const
    {
        return (int) std::count_if (events.begin(), events.end(), [kind] (const Event& e) { return e.kind == kind; });
    }

    juce::AudioProcessor& processor;
    std::vector<Event> events;
};

constexpr int xIndex = (int) orvane::Parameter::x;
constexpr int yIndex = (int) orvane::Parameter::y;
constexpr int zIndex = (int) orvane::Parameter::z;

// Pixels of the warning's colour inside its box in the middle of the canvas.
int warningPixels (juce::Component& canvas)
{
    const auto image = canvas.createComponentSnapshot (canvas.getLocalBounds());
    const auto red = orvane::palette::red.brighter (0.2f);
    int count = 0;

    // The box is 310 by 52, centred in a 970 by 527 panel that starts at 8: x begins at (970 -
    // 310) / 2 + 8 = 338 and y at 245.5, hence rows 245 to 297.
    for (int y = 245; y < 298; ++y)
        for (int x = 338; x < 649; ++x)
        {
            const auto c = image.getPixelAt (x, y);
            count += std::abs (c.getRed() - red.getRed()) < 24 && std::abs (c.getGreen() - red.getGreen()) < 24
                  && std::abs (c.getBlue() - red.getBlue()) < 24;
        }

    return count;
}

class LiveDrawTest : public CanvasTest
{
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        host.setRaw ("drawMode", 1);
    }
};
} // namespace

TEST_F (LiveDrawTest, NeedsTheTransportRunning)
{
    // Two points stand before the pen comes down, so a size that is still 2 after the stroke means
    // the refusal neither replaced nor extended the path.
    host.publish ({ { -1.0f, 0.0f, 0.0f, 0.0 }, { 1.0f, 0.0f, 0.0f, 1.0 } });
    canvas->adoptPublishedPath();
    host.block (3.0, false);
    EXPECT_EQ (warningPixels (*canvas), 0);

    mouse->press (screenOf (0.0f, 0.5f));
    mouse->dragTo (screenOf (0.5f, 0.5f));
    mouse->release (screenOf (0.5f, 0.5f));

    EXPECT_EQ (published().points.size(), 2u);
    EXPECT_FALSE (host.processor.getEditorLink().isUiPositionActive());
    EXPECT_GT (warningPixels (*canvas), 300);

    // It goes after 120 ticks of the canvas's timer, about 2 s.
    for (int wait = 0; wait < 600 && warningPixels (*canvas) > 0; ++wait)
        settle (100);
    // The loop gives up after 600 rounds, so a warning that stays fails here instead of hanging
    // the test.
    EXPECT_EQ (warningPixels (*canvas), 0);
}

TEST_F (LiveDrawTest, TakeRecordsTheGestureAgainstTheHostTimeline)
{
    const auto a = screenOf (-0.6f, -0.5f), b = screenOf (0.0f, 0.0f), c = screenOf (0.4f, 0.3f), d = screenOf (0.7f, 0.6f);

    host.block (16.0);
    mouse->press (a);
    host.block (16.5);
    mouse->dragTo (b);
    host.block (17.25);
    mouse->dragTo (c);
    host.block (17.255);
    mouse->dragTo (c + juce::Point<float> (0.5f, 0.0f)); // barely moved, too soon: dropped
    // The gap counts from the last kept point, not from the dropped move: 17.27 - 17.25 = 0.02
    // beat.
    host.block (17.27);
    mouse->dragTo (c);                                     // not moved, but 0.02 beat later: kept
    host.block (18.0);
    mouse->release (d);

    const auto take = published();
    ASSERT_EQ (take.points.size(), 5u);
    EXPECT_EQ (take.anchorPpq, 16.0);
    // Beats count from the anchor: 17.25 - 16 = 1.25, and the release adds the fifth point at 18 -
    // 16 = 2.
    const double beats[] = { 0.0, 0.5, 1.25, 1.27, 2.0 };
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR (take.points[i].beat, beats[i], 1.0e-9) << i;

    // The take replays from where it began, every 4 bars (the length): at ppq 32.5 the
    // source is where the pen was half a beat after the start.
    const double lastSampleOffset = 479.0 / 24000.0;
    // The position read back belongs to the block's last sample, 479 samples in at 24000 a beat,
    // so the block starts that much early. With a cycle of 16 beats, 32.5 - 16 = 16.5 wraps to
    // 0.5, when the pen was at b, (0, 0).
    host.block (32.5 - lastSampleOffset);
    const auto position = host.processor.getEditorLink().getCurrentPosition();
    EXPECT_NEAR (position.x, 0.0f, 1.0e-3f);
    EXPECT_NEAR (position.y, 0.0f, 1.0e-3f);
}

TEST_F (LiveDrawTest, WritesThePositionAsAutomationWhilePlaying)
{
    AutomationRecorder recorder (host.processor);
    const auto& events = recorder.events;
    auto& state = host.processor.getParameterState();

    host.block (4.0);
    mouse->press (screenOf (-0.5f, -0.5f));
    ASSERT_GE (events.size(), 6u);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ (events[(size_t) i].kind, 'b');
        EXPECT_EQ (events[(size_t) i].index, xIndex + i);
    }
    EXPECT_NEAR (state.getRawParameterValue ("x")->load(), -0.5f, 0.006f);
    EXPECT_NEAR (state.getRawParameterValue ("y")->load(), -0.5f, 0.006f);

    host.block (4.5);
    mouse->dragTo (screenOf (0.5f, 0.2f));
    EXPECT_NEAR (state.getRawParameterValue ("x")->load(), 0.5f, 0.006f);
    EXPECT_NEAR (state.getRawParameterValue ("y")->load(), 0.2f, 0.006f);
    EXPECT_EQ (events.back().kind, 'v');
    EXPECT_EQ (events.back().index, zIndex);
    // Height 0 in a range of -1 to 1 is 0.5 when normalised. As the last event, it also shows that
    // a pen move writes z after x and y, even at an unchanged height.
    EXPECT_NEAR (events.back().value, 0.5f, 1.0e-6f);

    // The wheel writes the height into the open gesture.
    mouse->wheel (screenOf (0.5f, 0.2f), 1.0f);
    EXPECT_NEAR (state.getRawParameterValue ("z")->load(), 0.24f, 0.006f);
    EXPECT_EQ (recorder.count ('b'), 3);

    host.block (5.0);
    mouse->release (screenOf (0.6f, 0.2f));
    // screenOf gives the pixel for height 0, but the wheel has raised the pen to 0.24. The same
    // pixel therefore means another x than 0.6, and the inverse projection at 0.24 finds it.
    const float releasedX = orvane::CanvasProjection (canvasWidth, canvasHeight).fromScreen (screenOf (0.6f, 0.2f), 0.24f).x;
    ASSERT_GE (events.size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        const auto& e = events[events.size() - 3 + (size_t) i];
        EXPECT_EQ (e.kind, 'e');
        EXPECT_EQ (e.index, xIndex + i);
    }
    EXPECT_EQ (recorder.count ('b'), 3);
    EXPECT_EQ (recorder.count ('e'), 3);
    EXPECT_NEAR (state.getRawParameterValue ("x")->load(), releasedX, 0.006f); // drawn at the raised height

    // Moving a point of the take writes no automation; neither does drawing in PATH DRAW.
    const auto valuesBefore = recorder.count ('v');
    // The release stored its point at the raised height under this very pixel, so the press grabs
    // that point instead of starting a new take, although LIVE DRAW is still on.
    mouse->press (screenOf (0.6f, 0.2f)); // on the last point
    mouse->dragTo (screenOf (0.2f, 0.2f));
    mouse->release (screenOf (0.2f, 0.2f));
    host.setRaw ("drawMode", 0);
    mouse->press (screenOf (-0.8f, 0.8f));
    mouse->dragTo (screenOf (0.8f, 0.8f));
    mouse->release (screenOf (0.8f, 0.8f));
    EXPECT_EQ (recorder.count ('b'), 3);
    EXPECT_EQ (recorder.count ('v'), valuesBefore);
}
