/*
 * Plays mouse gestures, wheel steps and undo calls on a canvas in its own window, then checks the
 * path it publishes, the position the sound takes and the gestures the host hears. Floor points
 * become pixels through screenOf, and the canvas turns those pixels back into points at the
 * current height, so expected values can be given in listening space. Blocks run with the
 * transport stopped set the host position; playing blocks let the processor take up a pen position
 * or a restart request. takeRestartRequest uses up the request and leaves the host at 5.3, which
 * matters to tests that check anchors.
 */
#include "CanvasFixture.h"

using orvane::MotionPoint;

namespace
{
// A straight row of points across the floor in front of the listener.
std::vector<MotionPoint> rowOfPoints (int count, float y = -0.4f, float z = 0.0f)
{
    // The x values run evenly from -0.8 to 0.8: a count of 5 gives -0.8, -0.4, 0, 0.4, 0.8, and an
    // odd count puts the middle point at x = 0. The count must be at least 2, since the spacing
    // divides by count - 1.
    std::vector<MotionPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back ({ -0.8f + 1.6f * (float) i / (float) (count - 1), y, z, (double) i });
    return points;
}

// The default tolerance suits points read at ear level, where the projection inverts closely.
// Points drawn at another height need a wider one, because their depth is only estimated from the
// screen row.
void expectAt (const MotionPoint& p, float x, float y, float z, float tolerance = 1.0e-4f)
{
    EXPECT_NEAR (p.x, x, tolerance);
    EXPECT_NEAR (p.y, y, tolerance);
    EXPECT_NEAR (p.z, z, tolerance);
}

// Counts the host gestures and changes of one parameter, as a host sees them.
struct ParameterWatch : juce::AudioProcessorListener
{
    // Registers itself for its whole lifetime, so it has to be destroyed before the processor it
    // watches.
    ParameterWatch (juce::AudioProcessor& p, int index) : processor (p), watched (index) { processor.addListener (this); }
    ~ParameterWatch() override { processor.removeListener (this); }

    // The comparison adds 1 for the watched index and 0 for other parameters.
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { changes += index == watched; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { begins += index == watched; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { ends += index == watched; }

    juce::AudioProcessor& processor;
    int watched;
    int changes = 0, begins = 0, ends = 0;
};

// The enum value serves as the host's parameter index, so the enum has to keep the order in which
// the processor lists its parameters.
constexpr int zIndex = (int) orvane::Parameter::z;
} // namespace

TEST_F (CanvasTest, DrawingPublishesEveryPointAndRestartsOnRelease)
{
    // A stopped block places the host at 7.0 before the press; the later blocks at 7.5 must not
    // move the anchor.
    host.block (7.0, false);
    mouse->press (screenOf (-0.5f, -0.5f));
    mouse->dragTo (screenOf (0.0f, -0.2f));

    // The sound follows the pen while the transport plays.
    host.block (7.5);
    expectAt (host.processor.getEditorLink().getCurrentPosition(), 0.0f, -0.2f, 0.0f);
    EXPECT_TRUE (host.processor.getEditorLink().isUiPositionActive());
    host.block (7.5, false);

    mouse->dragTo (screenOf (0.5f, 0.3f));
    EXPECT_EQ (published().points.size(), 3u);
    mouse->release (screenOf (0.5f, 0.3f)); // on the last point: filtered

    const auto path = published();
    ASSERT_EQ (path.points.size(), 3u);
    expectAt (path.points[0], -0.5f, -0.5f, 0.0f);
    expectAt (path.points[1], 0.0f, -0.2f, 0.0f);
    expectAt (path.points[2], 0.5f, 0.3f, 0.0f);
    // Beats number the points in drawing order, whatever the distance or time between them.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ (path.points[i].beat, (double) i);
    EXPECT_EQ (path.anchorPpq, 7.0); // the host position when the drawing began
    EXPECT_EQ (path.cumulativeLengths.size(), 3u);
    EXPECT_FALSE (host.processor.getEditorLink().isUiPositionActive());
    EXPECT_TRUE (takeRestartRequest());
}

TEST_F (CanvasTest, QuickClickReplacesThePathByOnePoint)
{
    // Loading also uses up its own restart request, so the one found at the end can only come from
    // the click. The click lies at y = 0.6, well away from the row at -0.4, and so takes hold of
    // no existing point.
    loadPoints (rowOfPoints (5));
    mouse->click (screenOf (0.2f, 0.6f));

    const auto path = published();
    ASSERT_EQ (path.points.size(), 1u);
    expectAt (path.points[0], 0.2f, 0.6f, 0.0f);
    EXPECT_EQ (path.points[0].beat, 0.0);
    EXPECT_TRUE (takeRestartRequest());
}

TEST_F (CanvasTest, DrawnPointsTakeTheHeightParameter)
{
    host.setRaw ("z", 0.5f);
    // The pixels are those of points raised to 0.5, matching the parameter. Taken from the floor
    // instead, they would be read back at a different depth.
    mouse->press (screenOf (-0.5f, 0.0f, 0.5f));
    mouse->release (screenOf (0.5f, 0.0f, 0.5f));

    const auto path = published();
    ASSERT_EQ (path.points.size(), 2u);
    expectAt (path.points[0], -0.5f, 0.0f, 0.5f, 0.02f);
    expectAt (path.points[1], 0.5f, 0.0f, 0.5f, 0.02f);
}

// A step of 0.005 is about 1.8 pixels across the middle of the floor.
TEST_F (CanvasTest, CaptureFilterDropsStepsBelowFiveThousandths)
{
    const auto start = screenOf (0.0f, 0.0f);
    mouse->press (start);

    // Distance counts from the last point kept, not from the last mouse position. At about 360
    // pixels per unit, 2.0 pixels is 0.0056 and is kept; 3.5 is then only 1.5 pixels further and
    // is dropped, while 4.0 is 2 pixels further and is kept.
    const struct { float dx; size_t pointsAfter; } steps[] = {
        { 0.5f, 1 }, { 1.0f, 1 }, { 1.5f, 1 }, { 2.0f, 2 }, { 3.5f, 2 }, { 4.0f, 3 },
    };

    for (const auto& s : steps)
    {
        mouse->dragTo (start + juce::Point<float> (s.dx, 0.0f));
        EXPECT_EQ (published().points.size(), s.pointsAfter) << s.dx;
    }

    mouse->release (start + juce::Point<float> (4.0f, 0.0f));
    EXPECT_EQ (published().points.size(), 3u);
}

TEST_F (CanvasTest, RightButtonErasesWhatItPassesAndOneUndoBringsItBack)
{
    loadPoints (rowOfPoints (9));
    const auto original = published().points;

    mouse->press (screenOf (original[3].x, original[3].y), juce::ModifierKeys::rightButtonModifier);
    EXPECT_EQ (published().points.size(), 8u);
    // The pointer ends 17 pixels below point 5 and still erases it. Neighbours in this row are
    // about 63 pixels apart, so points 4 and 6 are out of reach there.
    mouse->dragTo (screenOf (original[5].x, original[5].y) + juce::Point<float> (0.0f, 17.0f));
    mouse->release (screenOf (original[5].x, original[5].y) + juce::Point<float> (0.0f, 17.0f));

    auto path = published();
    ASSERT_EQ (path.points.size(), 7u);
    EXPECT_EQ (path.points[2].x, original[2].x);
    // Point 4 survives between two erased ones: the drag arrives at point 5 in one jump, and the
    // stretch in between is not searched.
    EXPECT_EQ (path.points[3].x, original[4].x);
    EXPECT_EQ (path.points[4].x, original[6].x);
    EXPECT_TRUE (takeRestartRequest());

    // Both erased points return together, so the press and the drag share one history step.
    canvas->undo();
    EXPECT_EQ (published().points.size(), 9u);
}

TEST_F (CanvasTest, DoubleClickOnASegmentInsertsAPointThere)
{
    loadPoints ({ { -0.6f, -0.2f, -0.5f, 0 }, { 0.6f, -0.2f, 0.5f, 1 }, { 0.6f, 0.6f, 0.0f, 2 } });
    const auto before = published();
    // The ends sit at heights -0.5 and 0.5, so the middle of the drawn segment falls where a floor
    // point at x = 0 would be drawn.
    const auto onFirstSegment = screenOf (0.0f, -0.2f, 0.0f);

    mouse->doubleClick (onFirstSegment);

    const auto path = published();
    // A plain click here would replace the path by one point; four points show that the clicks
    // making up the double click leave no such trace.
    ASSERT_EQ (path.points.size(), 4u);
    expectAt (path.points[1], 0.0f, -0.2f, 0.0f, 1.0e-3f);
    EXPECT_DOUBLE_EQ (path.points[1].beat, 0.5);
    EXPECT_EQ (path.points[0].x, before.points[0].x);
    EXPECT_EQ (path.points[2].x, before.points[1].x);
    EXPECT_TRUE (takeRestartRequest());

    // The new point is selected: the wheel lifts it.
    mouse->wheel (onFirstSegment, 1.0f);
    EXPECT_NEAR (published().points[1].z, 0.24f, 1.0e-6f);

    // One undo goes back past the wheel and the insertion to the path as it was.
    canvas->undo();
    EXPECT_EQ (published().points.size(), 3u);
    expectAt (published().points[1], 0.6f, -0.2f, 0.5f);
}

TEST_F (CanvasTest, DraggingMovesOnlyTheGrabbedPoint)
{
    loadPoints ({ { -0.6f, -0.4f, 0.0f, 0 }, { 0.0f, -0.4f, 1.0f, 1 }, { 0.6f, -0.4f, 0.0f, 2 } });
    // About 7.8 pixels off the drawn point, which is still close enough to grab it.
    const auto grabbed = screenOf (0.0f, -0.4f, 1.0f) + juce::Point<float> (6.0f, -5.0f);

    mouse->press (grabbed);
    // The sound goes to the grabbed point at once.
    host.block (9.0);
    // The position is the point's own, not the pointer's: the press alone does not shift the point
    // by the offset.
    expectAt (host.processor.getEditorLink().getCurrentPosition(), 0.0f, -0.4f, 1.0f);
    host.block (9.0, false);

    // Projected at height 0 although the point is at 1, because the pointer is read at the height
    // parameter.
    const auto target = screenOf (0.2f, 0.5f, 0.0f);
    mouse->dragTo (target);
    mouse->release (target);

    const auto path = published();
    ASSERT_EQ (path.points.size(), 3u);
    // x and y from the pointer at the height parameter (0); the point keeps its own height and beat.
    expectAt (path.points[1], 0.2f, 0.5f, 1.0f);
    EXPECT_EQ (path.points[1].beat, 1.0);
    expectAt (path.points[0], -0.6f, -0.4f, 0.0f);
    expectAt (path.points[2], 0.6f, -0.4f, 0.0f);
    EXPECT_TRUE (takeRestartRequest());

    canvas->undo();
    expectAt (published().points[1], 0.0f, -0.4f, 1.0f);
}

TEST_F (CanvasTest, WheelSetsTheHeightParameterInOneHostGesturePerStep)
{
    ParameterWatch watch (host.processor, zIndex);
    host.setRaw ("z", 0.1f);
    // Drops whatever setting the start value counted, leaving just the wheel's own changes.
    watch.changes = 0;

    mouse->wheel (screenOf (0.0f, 0.5f), 0.5f);
    mouse->wheel (screenOf (0.0f, 0.5f), 0.5f);

    // A full wheel step is worth 0.24, so two half steps take 0.1 to 0.22 and then 0.34.
    EXPECT_NEAR (host.processor.getParameterState().getRawParameterValue ("z")->load(), 0.34f, 0.006f);
    EXPECT_EQ (watch.begins, 2);
    EXPECT_EQ (watch.ends, 2);
    EXPECT_EQ (watch.changes, 2);
    EXPECT_TRUE (published().points.empty());

    // Ten full steps down would reach 0.34 - 2.4 = -2.06; the height stops at the floor of its
    // range, -1.
    for (int i = 0; i < 10; ++i)
        mouse->wheel (screenOf (0.0f, 0.5f), -1.0f);
    EXPECT_EQ (host.processor.getParameterState().getRawParameterValue ("z")->load(), -1.0f);
}

TEST_F (CanvasTest, WheelOnASelectedPointLiftsItWithoutAnUndoStep)
{
    loadPoints (rowOfPoints (3));
    const auto point = screenOf (0.0f, -0.4f);
    mouse->click (point); // selects the middle point
    canvas->undo();       // the click's own undo step
    // A click on a point selects it and keeps the path, unlike a click on empty floor.
    EXPECT_EQ (published().points.size(), 3u);

    mouse->click (point);
    mouse->wheel (point, 0.5f);
    EXPECT_NEAR (published().points[1].z, 0.12f, 1.0e-6f);
    EXPECT_TRUE (takeRestartRequest());
    mouse->wheel (point, 0.5f);
    EXPECT_NEAR (published().points[1].z, 0.24f, 1.0e-6f);

    canvas->undo(); // back to the path before the click, height and all
    EXPECT_EQ (published().points[1].z, 0.0f);
    EXPECT_EQ (published().points.size(), 3u);
}

// Each wheel step while drawing adds a point at the new height, and the steps add up.
TEST_F (CanvasTest, WheelWhileDrawingRaisesThePen)
{
    const auto start = screenOf (-0.3f, 0.2f);
    mouse->press (start);
    mouse->wheel (start, 1.0f);
    mouse->wheel (start, 1.0f);

    auto path = published();
    ASSERT_EQ (path.points.size(), 3u);
    EXPECT_NEAR (path.points[1].z, 0.24f, 1.0e-6f);
    EXPECT_NEAR (path.points[2].z, 0.48f, 0.006f);
    EXPECT_EQ (path.points[2].beat, 2.0);
    // The pen keeps its floor position as it rises. Reading the unmoved pointer again at the new
    // height would give another depth, and with it another x.
    EXPECT_EQ (path.points[2].x, path.points[0].x);

    // Later points are drawn at the new height.
    mouse->dragTo (screenOf (0.3f, 0.2f, 0.48f));
    mouse->release (screenOf (0.3f, 0.2f, 0.48f));
    path = published();
    EXPECT_NEAR (path.points.back().z, 0.48f, 0.006f);
    EXPECT_NEAR (path.points.back().x, 0.3f, 0.02f);
}

// While the pen or a grabbed point steers the sound, the wheel only sets the height: no
// host gesture per step. The host hears the final height in one gesture at the release.
TEST_F (CanvasTest, WheelDuringAStrokeOrAPointDragOnlySetsTheHeight)
{
    // Listens on the parameter itself and is made anew for each case, so counts do not carry over.
    struct GestureCount : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float) override { ++changes; }
        // The conditional yields one of the two counters itself, which is then incremented.
        void parameterGestureChanged (int, bool starting) override { ++(starting ? begins : ends); }
        int changes = 0, begins = 0, ends = 0;
    };

    struct Case { const char* what; std::vector<MotionPoint> path; juce::Point<float> pressAt; };
    const Case cases[] = {
        { "stroke on empty canvas", {}, screenOf (-0.3f, 0.2f) },
        { "drag of the middle point", rowOfPoints (3), screenOf (0.0f, -0.4f) },
    };

    auto& z = *host.processor.getParameterState().getParameter ("z");
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        loadPoints (c.path);
        host.setRaw ("z", 0.0f);
        GestureCount count;
        z.addListener (&count);

        mouse->press (c.pressAt);
        mouse->wheel (c.pressAt, 0.5f);
        mouse->wheel (c.pressAt, 0.5f);
        EXPECT_EQ (count.begins, 0);
        EXPECT_EQ (count.ends, 0);
        // The value has moved to 0.24 by now, yet listeners have heard nothing: it is stored
        // without notice until the release.
        EXPECT_EQ (count.changes, 0);
        EXPECT_NEAR (z.convertFrom0to1 (z.getValue()), 0.24f, 1.0e-6f);
        // The sound already follows the new height.
        host.block (4.0);
        EXPECT_NEAR (host.processor.getEditorLink().getCurrentPosition().z, 0.24f, 1.0e-6f);
        host.block (4.0, false);

        mouse->release (c.pressAt);
        EXPECT_EQ (count.begins, 1);
        EXPECT_EQ (count.ends, 1);
        EXPECT_EQ (count.changes, 1);
        EXPECT_NEAR (host.processor.getParameterState().getRawParameterValue ("z")->load(), 0.24f, 1.0e-6f);
        // The counter dies at the end of this pass, and the parameter must not keep a pointer to
        // it.
        z.removeListener (&count);
    }
}

// With nothing to steer, a release sends the host nothing about the height.
TEST_F (CanvasTest, AStrokeWithoutTheWheelSendsNoHeight)
{
    auto& z = *host.processor.getParameterState().getParameter ("z");
    ParameterWatch watch (host.processor, zIndex);
    mouse->press (screenOf (-0.3f, 0.2f));
    mouse->dragTo (screenOf (0.3f, 0.2f));
    mouse->release (screenOf (0.3f, 0.2f));
    EXPECT_EQ (watch.begins + watch.ends + watch.changes, 0);
    // This is the normalised value: 0.5 is the middle of -1 to 1, a height of 0.
    EXPECT_EQ (z.getValue(), 0.5f);
}

TEST_F (CanvasTest, UndoGoesBack32EditsAndNoFurther)
{
    // 33 edits: quick clicks, each replacing the path by a point of its own.
    const auto xOf = [] (int i) { return -0.8f + 0.05f * (float) i; };
    // Clicks are about 20 pixels apart, far enough not to grab the point left by the one before.
    // They save 33 earlier states: the empty path, then points 0 to 31. With room for 32, the
    // empty path is the one dropped.
    for (int i = 0; i < 33; ++i)
        mouse->click (screenOf (xOf (i), 0.3f));

    for (int i = 31; i >= 0; --i)
    {
        canvas->undo();
        ASSERT_EQ (published().points.size(), 1u);
        EXPECT_NEAR (published().points[0].x, xOf (i), 1.0e-4f) << i;
    }

    EXPECT_TRUE (takeRestartRequest());
    canvas->undo(); // the empty path before the first click is gone
    ASSERT_EQ (published().points.size(), 1u);
    EXPECT_NEAR (published().points[0].x, xOf (0), 1.0e-4f);
}

TEST_F (CanvasTest, ClearKeepsTheAnchorAndUndoesToTheWholePath)
{
    host.block (12.5, false);
    // The anchor is taken at 12.5 here, but the restart check inside this call then moves the host
    // to 5.3. Clearing must therefore keep the stored anchor and not read the host again.
    loadPoints (rowOfPoints (4));
    EXPECT_EQ (published().anchorPpq, 12.5);

    canvas->clear();
    EXPECT_TRUE (published().points.empty());
    EXPECT_EQ (published().anchorPpq, 12.5);
    EXPECT_TRUE (takeRestartRequest());

    host.block (20.0, false);
    canvas->undo();
    EXPECT_EQ (published().points.size(), 4u);
    EXPECT_EQ (published().anchorPpq, 12.5);
    // The lengths come back along with the points, so the restored path has its geometry ready.
    EXPECT_EQ (published().cumulativeLengths.size(), 4u);
}

TEST_F (CanvasTest, AdoptingThePublishedPathEmptiesTheHistory)
{
    loadPoints (rowOfPoints (4));
    // Publishes past the canvas, which still holds the old path and a history from loading it.
    // Without the adoption below, undo would bring back a state from before this path.
    host.publish ({ { 0.1f, 0.1f, 0.1f, 0.0 }, { 0.2f, 0.2f, 0.2f, 1.0 } }, 3.0);

    canvas->adoptPublishedPath();
    canvas->undo();
    EXPECT_EQ (published().points.size(), 2u);
    EXPECT_EQ (published().anchorPpq, 3.0);

    // The canvas edits the adopted path.
    mouse->doubleClick (screenOf (0.15f, 0.15f, 0.15f));
    EXPECT_EQ (published().points.size(), 3u);
}

TEST_F (CanvasTest, ClosingTheWindowMidGestureGivesTheSoundBackToThePath)
{
    mouse->press (screenOf (-0.5f, 0.0f));
    mouse->dragTo (screenOf (0.5f, 0.0f));
    ASSERT_TRUE (host.processor.getEditorLink().isUiPositionActive());

    // Closes the window with the button still down. The test framework calls this again after the
    // test body, when resetting the empty optionals does nothing. The checks below need only the
    // host, which outlives the canvas.
    TearDown();
    EXPECT_FALSE (host.processor.getEditorLink().isUiPositionActive());
    EXPECT_EQ (published().points.size(), 2u);
    EXPECT_TRUE (takeRestartRequest());
}
