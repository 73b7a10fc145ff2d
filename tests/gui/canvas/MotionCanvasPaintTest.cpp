/*
 * Renders the canvas into an image and compares single pixels with the palette, at places found
 * through the same projection that the canvas draws with. The tests first set parameters, load
 * points or move the pen, run host blocks where playback matters, and only then take the snapshot,
 * which shows the state of that moment. The last test needs no canvas: it fills a CanvasScene by
 * hand and checks the status text and colour chosen for it.
 */
#include "CanvasFixture.h"
#include "ui/CanvasOverlays.h"
#include "ui/Palette.h"

namespace
{
using orvane::MotionPoint;

// The tolerance is inclusive and applies to each channel alone; alpha is not compared.
bool near (juce::Colour actual, juce::Colour expected, int tolerance)
{
    return std::abs (actual.getRed() - expected.getRed()) <= tolerance
        && std::abs (actual.getGreen() - expected.getGreen()) <= tolerance
        && std::abs (actual.getBlue() - expected.getBlue()) <= tolerance;
}

juce::Colour pixelAt (const juce::Image& image, juce::Point<float> p)
{
    return image.getPixelAt (juce::roundToInt (p.x), juce::roundToInt (p.y));
}

// The brightest pixel of a short column across a line: the line's own colour.
juce::Colour lineColourAt (const juce::Image& image, juce::Point<float> p)
{
    // Starts as transparent black with brightness 0, so a lit pixel replaces it. The search over
    // 11 rows absorbs the rounding of the position and the softened edges of a thin line.
    juce::Colour brightest;
    for (int dy = -5; dy <= 5; ++dy)
    {
        const auto c = image.getPixelAt (juce::roundToInt (p.x), juce::roundToInt (p.y) + dy);
        if (c.getPerceivedBrightness() > brightest.getPerceivedBrightness())
            brightest = c;
    }
    return brightest;
}

class CanvasPaintTest : public CanvasTest
{
protected:
    juce::Image snapshot() { return canvas->createComponentSnapshot (canvas->getLocalBounds()); }
};
} // namespace

TEST_F (CanvasPaintTest, SourceFollowsThePositionTheAudioThreadPublished)
{
    host.setRaw ("pathOn", 0.0f); // SOURCE: DAW
    host.setRaw ("x", 0.5f);
    host.setRaw ("y", -0.5f);
    host.block (2.0);

    auto image = snapshot();
    EXPECT_TRUE (near (pixelAt (image, screenOf (0.5f, -0.5f)), orvane::palette::accentBright, 4));
    // Absence is checked with a wider tolerance than presence, 40 against 4, so that even a marker
    // blended with its surroundings would be noticed.
    EXPECT_FALSE (near (pixelAt (image, screenOf (-0.5f, -0.5f)), orvane::palette::accentBright, 40));

    host.setRaw ("x", -0.5f);
    host.setRaw ("z", 1.0f);
    host.block (2.1);

    image = snapshot();
    EXPECT_TRUE (near (pixelAt (image, screenOf (-0.5f, -0.5f, 1.0f)), orvane::palette::accentBright, 4));
    EXPECT_FALSE (near (pixelAt (image, screenOf (0.5f, -0.5f)), orvane::palette::accentBright, 40));
}

TEST_F (CanvasPaintTest, SourceRidesThePathAtThePlayedProgress)
{
    loadPoints ({ { -0.8f, 0.4f, 0.0f, 0 }, { 0.8f, 0.4f, 0.0f, 1 } });
    host.setRaw ("length", 0); // one beat
    host.block (10.0);
    host.block (10.25);

    const float progress = host.processor.getEditorLink().getTakeProgress();
    // The block starts a quarter of the one-beat cycle after 10.0, and its last sample lies 479 /
    // 24000, about 0.02 beat, later: 0.27. The marker is then expected near x = -0.8 + 1.6 * 0.27
    // = -0.37.
    ASSERT_NEAR (progress, 0.27f, 0.01f);
    const auto image = snapshot();
    EXPECT_TRUE (near (pixelAt (image, screenOf (-0.8f + 1.6f * progress, 0.4f)), orvane::palette::accentBright, 4));
    EXPECT_FALSE (near (pixelAt (image, screenOf (0.3f, 0.4f)), orvane::palette::accentBright, 40));
}

// The sound follows the pen, and so does its marker, whatever the playback published.
TEST_F (CanvasPaintTest, SourceIsDrawnUnderThePenWhileDrawing)
{
    const auto a = screenOf (-0.6f, 0.3f), b = screenOf (0.0f, -0.3f), c = screenOf (0.6f, 0.3f);
    mouse->press (a);
    mouse->dragTo (b);
    mouse->dragTo (c);

    // Taken with the button still down, because the release moves the marker.
    auto image = snapshot();
    EXPECT_TRUE (near (pixelAt (image, c), orvane::palette::accentBright, 4));
    EXPECT_FALSE (near (pixelAt (image, a), orvane::palette::accentBright, 40));

    mouse->release (c); // stopped: the source goes back to the path's start
    image = snapshot();
    EXPECT_TRUE (near (pixelAt (image, a), orvane::palette::accentBright, 4));
}

// Low parts of the path are pale chalk, high parts violet.
TEST_F (CanvasPaintTest, PathColourShowsItsHeight)
{
    // Two level stretches with the climb squeezed between x = -0.1 and 0.1, so the samples at
    // -0.45 and 0.45 lie in the middle of a stretch of constant height.
    loadPoints ({ { -0.8f, 0.5f, -1.0f, 0 }, { -0.1f, 0.5f, -1.0f, 1 }, { 0.1f, 0.5f, 1.0f, 2 }, { 0.8f, 0.5f, 1.0f, 3 } });
    const auto image = snapshot();

    const auto low = lineColourAt (image, screenOf (-0.45f, 0.5f, -1.0f));
    const auto high = lineColourAt (image, screenOf (0.45f, 0.5f, 1.0f));
    // The share of violet grows with height as 0.72 * (z + 1) / 2: the full 0.72 at z = 1 and none
    // at z = -1, where pure chalk remains.
    const auto expectedHigh = orvane::palette::chalk.interpolatedWith (orvane::palette::accentBright, 0.72f);

    EXPECT_GT (low.getRed(), 170);
    EXPECT_LT (std::abs (low.getBlue() - low.getRed()), 12) << low.toDisplayString (false);
    EXPECT_TRUE (near (high, expectedHigh, 14)) << high.toDisplayString (false);
    EXPECT_GT (high.getBlue() - high.getRed(), 40);
}

TEST_F (CanvasPaintTest, LiveProgressShowsTheTakesShareOfTheCycle)
{
    std::vector<MotionPoint> take;
    for (int i = 0; i <= 10; ++i)
        take.push_back ({ -0.8f + 0.16f * (float) i, 0.0f, 0.0f, (double) i });
    loadPoints (take);
    host.setRaw ("drawMode", 1);

    // The middle row of the track: 543 - 17 = 526. Its width is 986 - 44 = 942, so share 0.5 is
    // read at x = 22 + 471 = 493.
    const float trackY = (float) canvasHeight - 16.0f - 1.0f;
    const float trackX = 22.0f, trackW = (float) canvasWidth - 16.0f - 28.0f;
    // True where the track still shows its bare dark colour, so a false result means that the
    // take's fill covers this share.
    const auto fillAt = [&] (const juce::Image& image, float share) {
        return near (pixelAt (image, { trackX + share * trackW, trackY }), juce::Colour (0xff0a0a0c), 6);
    };

    // The fill ends at 10 / 32 = 0.3125, between the two shares probed here.
    host.setRaw ("length", 5); // 8 bars: 10 of 32 beats
    auto image = snapshot();
    EXPECT_FALSE (fillAt (image, 0.28f));
    EXPECT_TRUE (fillAt (image, 0.34f));

    // The cycle is now as long as the take itself, so the fill reaches past 0.9.
    host.setRaw ("length", 10); // full take
    image = snapshot();
    EXPECT_FALSE (fillAt (image, 0.9f));
}

TEST (CanvasStatus, FirstMatchingRowNamesTheState)
{
    const orvane::MotionPath path;
    const auto sceneWith = [&] (auto&& set) {
        orvane::CanvasScene s (986.0f, 543.0f, path);
        s.playing = true;
        set (s);
        return s;
    };

    // The order of the rows is the order of precedence. Several rows also set flags of a later row
    // to prove that they win: the draw lock over the automation gesture, the gesture over the live
    // capture, the capture over a waiting trigger, and editing over a stopped transport.
    const struct { const char* expected; std::function<void (orvane::CanvasScene&)> set; } rows[] = {
        { "DRAW LOCK  \xe2\x80\xa2  D TO STOP", [] (auto& s) { s.uiPositionActive = s.drawLock = s.automationGestureActive = true; } },
        { "REC AUTOMATION", [] (auto& s) { s.uiPositionActive = s.automationGestureActive = s.liveDraw = true; } },
        { "LIVE CAPTURE", [] (auto& s) { s.uiPositionActive = s.liveDraw = s.waitingForTrigger = true; } },
        { "EDITING PATH", [] (auto& s) { s.uiPositionActive = true; s.playing = false; } },
        { "WAITING FOR BAR", [] (auto& s) { s.waitingForTrigger = true; s.pendingTriggerMode = orvane::TriggerMode::nextBar; } },
        { "WAITING FOR BEAT", [] (auto& s) { s.waitingForTrigger = true; s.pendingTriggerMode = orvane::TriggerMode::nextBeat; } },
        { "STOPPED", [] (auto& s) { s.playing = false; } },
        { "LIVE PATH", [] (auto& s) { s.liveDraw = true; } },
        { "PATH PLAYING", [] (auto&) {} },
        { "DAW AUTOMATION", [] (auto& s) { s.pathOn = false; } },
    };

    for (const auto& row : rows)
        EXPECT_STREQ (orvane::canvasStatusOf (sceneWith (row.set)).text, row.expected);

    EXPECT_EQ (orvane::canvasStatusOf (sceneWith ([] (auto& s) { s.playing = false; })).colour, orvane::palette::dimChalk);

    // Only blinkPhase changes between the two readings, so the difference in colour comes from the
    // blink alone: the base red in one phase, the same red brightened by 0.45 in the other.
    auto recording = sceneWith ([] (auto& s) { s.uiPositionActive = s.automationGestureActive = true; });
    const auto dim = orvane::canvasStatusOf (recording).colour;
    recording.blinkPhase = true;
    EXPECT_EQ (orvane::canvasStatusOf (recording).colour, dim.brighter (0.45f));
    EXPECT_EQ (dim, orvane::palette::red.brighter (0.22f));
}
