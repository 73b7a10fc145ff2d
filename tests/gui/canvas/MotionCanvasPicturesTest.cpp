#include "CanvasFixture.h"
#include "PixelChecks.h"
#include "support/Utf8.h"
#include "presets/FactoryMotions.h"
#include "ui/Palette.h"

// Pictures of the canvas in its typical states, saved for review, each checked for what it
// must show.
namespace
{
using juce::Colour;
using orvane::MotionPoint;

Colour pixelAt (const juce::Image& image, juce::Point<float> p)
{
    return image.getPixelAt (juce::roundToInt (p.x), juce::roundToInt (p.y));
}

juce::Rectangle<float> around (juce::Point<float> centre, float size)
{
    return juce::Rectangle<float> (size, size).withCentre (centre);
}

// The source marker's core and the selected point's dot are the bright accent, unblended.
bool isAccentDot (Colour c) { return orvane::test::pixels::channelDistance (c, orvane::palette::accentBright) <= 4; }

// The share of a text's ink that drawing it once more over the picture would change: near 0
// when the picture already shows that text there in that colour, near 1 when it does not.
float textMissing (const juce::Image& image, juce::Rectangle<float> box, const juce::String& text, float fontHeight,
                   Colour colour, juce::Justification justification)
{
    const auto draw = [&] (juce::Image& target) {
        juce::Graphics g (target);
        g.setColour (colour);
        g.setFont (juce::Font (fontHeight, juce::Font::bold));
        g.drawText (text, box, justification, true);
    };
    auto alone = orvane::test::pixels::render (image.getWidth(), image.getHeight(), [] (juce::Graphics&) {});
    draw (alone);
    auto again = image.createCopy();
    draw (again);

    int ink = 0, changed = 0;
    const auto area = box.getSmallestIntegerContainer().getIntersection (image.getBounds());
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (orvane::test::pixels::brightness (alone.getPixelAt (x, y)) > 60)
            {
                ++ink;
                changed += orvane::test::pixels::channelDistance (again.getPixelAt (x, y), image.getPixelAt (x, y)) > 60 ? 1 : 0;
            }

    return ink == 0 ? 1.0f : (float) changed / (float) ink;
}

const juce::Rectangle<float> badge { 18.0f, 17.0f, 154.0f, 24.0f };

float badgeTextMissing (const juce::Image& image, const char* text, Colour colour)
{
    return textMissing (image, badge, orvane::test::utf8 (text), 10.5f, colour, juce::Justification::centred);
}

// A box of the given size centred in the canvas's panel, as the read-outs are.
juce::Rectangle<float> centredBox (const juce::Image& image, float w, float h)
{
    const float pW = (float) image.getWidth() - 16.0f, pH = (float) image.getHeight() - 16.0f;
    return { (pW - w) / 2.0f + 8.0f, (pH - h) / 2.0f + 8.0f, w, h };
}

// The progress track along the bottom of the panel.
juce::Rectangle<float> trackOf (const juce::Image& image)
{
    const float pW = (float) image.getWidth() - 16.0f, pH = (float) image.getHeight() - 16.0f;
    return { 22.0f, pH - 4.0f, pW - 28.0f, 6.0f };
}

// The take's share of the cycle fills the track in the translucent accent.
bool trackFilledAt (const juce::Image& image, float share)
{
    const auto track = trackOf (image);
    const auto filled = orvane::test::pixels::over (Colour (0xff0a0a0c), orvane::palette::accent, 107.0f / 255.0f);
    return orvane::test::pixels::channelDistance (pixelAt (image, { track.getX() + share * track.getWidth(), track.getCentreY() }), filled) <= 6;
}

// The play head stands above the track, one pixel wide, at the cycle's progress.
bool playHeadAt (const juce::Image& image, float cycleProgress)
{
    const auto track = trackOf (image);
    const auto x = juce::roundToInt (22.0f + track.getWidth() * cycleProgress);
    return isAccentDot (image.getPixelAt (x, (int) track.getY() - 1));
}

// The height line's colour at a height: chalk turning violet as the path rises. Its
// saturation survives the blending of a thin line's edge with the dark floor.
float heightSaturation (float z)
{
    return orvane::palette::chalk.interpolatedWith (orvane::palette::accentBright, 0.72f * (z + 1.0f) / 2.0f).getSaturation();
}

// The brightest pixel of a short column across a line: the line's own colour.
Colour lineColourAt (const juce::Image& image, juce::Point<float> p)
{
    Colour brightest;
    for (int dy = -4; dy <= 4; ++dy)
    {
        const auto c = image.getPixelAt (juce::roundToInt (p.x), juce::roundToInt (p.y) + dy);
        if (c.getPerceivedBrightness() > brightest.getPerceivedBrightness())
            brightest = c;
    }
    return brightest;
}

// Progress values along the drawn path where the line stands alone: no other part of the
// path, no marker and nothing in the given areas within a few pixels.
std::vector<float> clearStretches (const orvane::MotionPath& path, float smooth, const orvane::CanvasProjection& view,
                                   std::vector<juce::Rectangle<float>> avoid)
{
    const size_t step = std::max<size_t> (1, path.points.size() / 24);
    for (size_t i = 0; i < path.points.size(); i += step)
        avoid.push_back (around (view.toScreen (path.points[i]), 22.0f));

    const auto screenAt = [&] (float q) { return view.toScreen (path.sampleByProgress (q, smooth)); };
    std::vector<float> clear;

    for (int i = 1; i < 100; ++i)
    {
        const float q = (float) i / 100.0f;
        const auto p = screenAt (q);
        bool alone = std::none_of (avoid.begin(), avoid.end(), [&] (auto& r) { return r.contains (p); });

        for (int j = 0; j <= 400 && alone; ++j)
        {
            const float other = (float) j / 400.0f;
            alone = std::abs (other - q) < 0.03f || screenAt (other).getDistanceFrom (p) > 10.0f;
        }

        if (alone)
            clear.push_back (q);
    }

    return clear;
}

// Along every clear stretch the line has the colour of its height.
void expectHeightColours (const juce::Image& image, const orvane::MotionPath& path, float smooth,
                          std::vector<juce::Rectangle<float>> avoid)
{
    const orvane::CanvasProjection view ((float) image.getWidth(), (float) image.getHeight());
    const auto clear = clearStretches (path, smooth, view, std::move (avoid));
    EXPECT_GE (clear.size(), 20u);

    for (const auto q : clear)
    {
        const auto point = path.sampleByProgress (q, smooth);
        const auto line = lineColourAt (image, view.toScreen (point));
        EXPECT_GT (orvane::test::pixels::brightness (line), 120) << "progress " << q;
        EXPECT_NEAR (line.getSaturation(), heightSaturation (point.z), 0.04f) << "progress " << q << ", z " << point.z;
    }
}

// The START label beside the path's first point, with its ring.
juce::Rectangle<float> startLabelArea (juce::Point<float> start) { return { start.x - 8.0f, start.y - 12.0f, 60.0f, 24.0f }; }

// Where the listener's head is drawn, with its arrow.
juce::Rectangle<float> headArea (const juce::Image& image)
{
    const orvane::CanvasProjection view ((float) image.getWidth(), (float) image.getHeight());
    const auto centre = view.toScreen ({ 0.0f, 0.0f, 0.0f, 0.0 });
    const float b = juce::jlimit (52.0f, 78.0f, 0.07f * (float) image.getWidth());
    return juce::Rectangle<float> (centre.x - 0.5f * b, centre.y - 0.6f * 1.04f * b, b, 1.04f * b).expanded (6.0f, 16.0f);
}

class CanvasPicturesTest : public CanvasTest
{
protected:
    juce::Image snapshot() { return canvas->createComponentSnapshot (canvas->getLocalBounds()); }
    float raw (const char* id) { return host.processor.getParameterState().getRawParameterValue (id)->load(); }
    float smooth() { return raw ("smoothOn") > 0.5f ? raw ("smoothAmount") / 100.0f : 0.0f; }
    const orvane::EditorLink& link() { return host.processor.getEditorLink(); }

    // A live take drawn at 140 % on a circle around the listener, raised by the wheel as it goes.
    void drawRisingLiveTake()
    {
        canvas->setSize (1380, 760);
        host.setRaw ("smoothOn", 1.0f);
        host.setRaw ("drawMode", 1);
        host.setRaw ("length", 2); // one bar
        host.setRaw ("smoothAmount", 80.0f);
        host.setRaw ("z", -0.6f);
        host.block (8.0);
        mouse->press (penAt (0));

        for (int i = 1; i <= 40; ++i)
        {
            host.block (8.0 + 0.1 * i);
            if (i % 6 == 0)
                mouse->wheel (penAt (i - 1), 1.0f);
            mouse->dragTo (penAt (i));
        }
    }

    juce::Point<float> penAt (int i)
    {
        const float a = (float) i / 48.0f * juce::MathConstants<float>::twoPi;
        return orvane::CanvasProjection (1380.0f, 760.0f).toScreen ({ 0.75f * std::sin (a), -0.55f * std::cos (a) + 0.1f, raw ("z") });
    }

    bool heightReadoutShown (const juce::Image& image)
    {
        const auto box = centredBox (image, 150.0f, 42.0f);
        const juce::Rectangle<int> topEdge ((int) box.getX() + 8, (int) box.getY() - 1, (int) box.getWidth() - 16, 2);
        return orvane::test::pixels::count (image, topEdge, [] (Colour c) { return c.getBlue() > c.getRed() + 30; }) > topEdge.getWidth() / 2;
    }
};
} // namespace

// Before any drawing: the hint, the source at the published position, the stopped badge.
TEST_F (CanvasPicturesTest, EmptyCanvasShowsTheHintAndTheSource)
{
    const auto image = snapshot();
    saveCanvasPicture (image, "empty-986x543");

    const juce::Rectangle<int> hintBox (50, 50, canvasWidth - 100, canvasHeight - 100);
    const auto hintInk = orvane::test::pixels::count (image, hintBox, [] (Colour c) { return orvane::test::pixels::channelDistance (c, orvane::palette::dimChalk) <= 30; });
    EXPECT_GT (hintInk, 400) << "two lines of 15 px text";

    EXPECT_TRUE (isAccentDot (pixelAt (image, screenOf (0.0f, 0.0f, 0.0f))));
    EXPECT_LT (badgeTextMissing (image, "STOPPED", orvane::palette::dimChalk), 0.1f);
    EXPECT_FALSE (playHeadAt (image, 0.0f)) << "no progress bar without a path";
}

// A rising spiral, rounded and playing, one point selected: the height in colour, the
// selection, the source where the audio thread has played it, the full bar of PATH DRAW.
TEST_F (CanvasPicturesTest, PlayingSpiralShowsHeightSelectionAndSource)
{
    host.setRaw ("smoothOn", 1.0f);
    const auto spiral = orvane::makeFactoryMotion (6, 0.0)->points;
    canvas->loadShape (spiral);
    host.setRaw ("length", 2);
    host.block (0.0);
    host.block (1.3);
    const auto selected = screenOf (spiral[96].x, spiral[96].y, spiral[96].z);
    mouse->click (selected);

    const auto image = snapshot();
    saveCanvasPicture (image, "spiral-986x543");
    const auto path = published();
    const auto played = path.sampleByProgress (link().getTakeProgress(), smooth());
    const auto sourceAt = screenOf (played.x, played.y, played.z);
    EXPECT_TRUE (isAccentDot (pixelAt (image, sourceAt))) << "source at progress " << link().getTakeProgress();
    EXPECT_GT (sourceAt.getDistanceFrom (selected), 30.0f);

    // The selected point: its dot inside a faint halo of 20 px.
    EXPECT_TRUE (isAccentDot (pixelAt (image, selected)));
    int ring = 0, violet = 0;
    for (int dy = -9; dy <= 9; ++dy)
        for (int dx = -9; dx <= 9; ++dx)
            if (const auto r = std::hypot ((float) dx, (float) dy); r > 5.5f && r < 9.0f)
            {
                const auto c = pixelAt (image, selected.translated ((float) dx, (float) dy));
                ++ring;
                violet += c.getBlue() > c.getRed() + 20 ? 1 : 0;
            }
    EXPECT_GT (violet, ring * 9 / 10) << "the halo around the dot";
    const auto other = screenOf (spiral[60].x, spiral[60].y, spiral[60].z);
    EXPECT_LT (pixelAt (image, other).getSaturation(), 0.2f) << "other markers are chalk";
    EXPECT_GT (orvane::test::pixels::brightness (pixelAt (image, other)), 180);

    const auto start = screenOf (spiral[0].x, spiral[0].y, spiral[0].z);
    EXPECT_LT (textMissing (image, { start.x + 8.0f, start.y - 9.0f, 42.0f, 18.0f }, "START", 10.0f, orvane::palette::accentBright,
                              juce::Justification::centredLeft), 0.1f);

    expectHeightColours (image, path, smooth(),
                         { headArea (image), badge, around (sourceAt, 26.0f), around (selected, 26.0f), startLabelArea (start) });

    EXPECT_LT (badgeTextMissing (image, "PATH PLAYING", orvane::palette::accentBright), 0.1f);
    for (const auto share : { 0.05f, 0.5f, 0.97f })
        EXPECT_TRUE (trackFilledAt (image, share)) << "PATH DRAW fills the whole track, " << share;
    EXPECT_TRUE (playHeadAt (image, link().getCycleProgress()));
}

// A live take while it is drawn and then while it plays, at 140 %: the pen steering the
// source, the recording badge, the height read-out, the take's rising colour and its length.
TEST_F (CanvasPicturesTest, LiveTakeShowsItsRisingHeightWhileDrawnAndPlayed)
{
    drawRisingLiveTake();

    auto image = snapshot();
    saveCanvasPicture (image, "live-capture-1380x760");
    auto path = published();
    const orvane::CanvasProjection big (1380.0f, 760.0f);

    // Under the pen, where the inverse projection at the current height puts the sound.
    const auto pen = big.toScreen (big.fromScreen (penAt (40), raw ("z")));
    EXPECT_TRUE (isAccentDot (pixelAt (image, pen))) << "the source under the pen";
    EXPECT_LT (badgeTextMissing (image, "REC AUTOMATION", orvane::palette::red.brighter (0.22f)), 0.1f);
    const auto readout = centredBox (image, 150.0f, 42.0f);
    EXPECT_TRUE (heightReadoutShown (image));
    EXPECT_LT (textMissing (image, readout, "HEIGHT " + juce::String (raw ("z"), 2), 15.0f, orvane::palette::accentBright,
                              juce::Justification::centred), 0.1f);
    EXPECT_GT (path.points.back().z, path.points.front().z + 1.0f) << "the wheel raised the take";
    expectHeightColours (image, path, smooth(), { headArea (image), readout.expanded (4.0f), badge, around (pen, 30.0f),
                                                  startLabelArea (big.toScreen (path.points[0])) });

    const auto bars = "FULL TAKE  " + juce::String ((path.points.back().beat - path.points.front().beat) / 4.0, 1) + " BARS";
    const juce::Rectangle<float> barsBox (1380.0f - 16.0f - 172.0f, 19.0f, 164.0f, 20.0f);
    EXPECT_LT (textMissing (image, barsBox, bars, 10.0f, orvane::palette::dimChalk.withAlpha ((juce::uint8) 209),
                              juce::Justification::centredRight), 0.1f) << bars;

    // Released and played: the read-out fades, the source rides the take.
    mouse->release (penAt (40));
    host.block (10.5);
    ASSERT_TRUE (waitUntil ([&] { return ! heightReadoutShown (snapshot()); }));
    image = snapshot();
    saveCanvasPicture (image, "live-path-1380x760");
    path = published();

    EXPECT_LT (badgeTextMissing (image, "LIVE PATH", orvane::palette::accentBright), 0.1f);
    const auto duration = path.points.back().beat - path.points.front().beat;
    const auto played = path.sampleByBeat (link().getTakeProgress() * duration, smooth());
    EXPECT_TRUE (isAccentDot (pixelAt (image, big.toScreen (played)))) << "take progress " << link().getTakeProgress();
    EXPECT_LT (textMissing (image, barsBox, bars, 10.0f, orvane::palette::dimChalk.withAlpha ((juce::uint8) 209),
                              juce::Justification::centredRight), 0.1f);

    EXPECT_TRUE (trackFilledAt (image, 0.97f)) << "a take of one bar fills a cycle of one bar";
    EXPECT_TRUE (playHeadAt (image, link().getCycleProgress()));
}

// LIVE DRAW refused while the host is stopped: the warning in the middle.
TEST_F (CanvasPicturesTest, RefusedLiveDrawShowsTheTransportWarning)
{
    loadPoints ({ { -0.6f, 0.2f, 0.0f, 0 }, { 0.6f, 0.2f, 0.0f, 1 } });
    host.setRaw ("drawMode", 1);
    host.block (14.0, false);
    mouse->click (screenOf (0.9f, 0.9f));

    const auto image = snapshot();
    saveCanvasPicture (image, "warning-986x543");

    const auto box = centredBox (image, 310.0f, 52.0f);
    EXPECT_LT (textMissing (image, box, "LANCEZ LE TRANSPORT POUR LIVE DRAW", 13.0f, orvane::palette::red.brighter (0.2f),
                              juce::Justification::centred), 0.1f);
    EXPECT_LE (orvane::test::pixels::brightness (pixelAt (image, box.getTopLeft().translated (8.0f, 8.0f))), 12) << "on a black box";
    EXPECT_LT (badgeTextMissing (image, "STOPPED", orvane::palette::dimChalk), 0.1f);
}

// A restart held for the next bar: the badge says so.
TEST_F (CanvasPicturesTest, RestartHeldForTheBarShowsTheWait)
{
    canvas->loadShape (orvane::makeFactoryMotion (2, 0.0)->points);
    host.setRaw ("triggerMode", 2);
    host.block (5.3);
    ASSERT_TRUE (link().isWaitingForTrigger());

    const auto image = snapshot();
    saveCanvasPicture (image, "waiting-986x543");
    EXPECT_LT (badgeTextMissing (image, "WAITING FOR BAR", orvane::palette::accentBright), 0.1f);
    EXPECT_GT (badgeTextMissing (image, "WAITING FOR BEAT", orvane::palette::accentBright), 0.5f);
}

