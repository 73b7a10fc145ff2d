/*
 * Paints the path with its markers, or a hint while it has fewer than two points, and separately
 * the moving source. paintCanvasPath works from back to front: raw line, glow, height line,
 * markers, start. Points pass through scene.view.toScreen, and the smooth curves are sampled from
 * scene.path by progress. CanvasLayerCache keeps the result of paintCanvasPath in an image, so a
 * scene field newly read there must also join its PathKey. The source depends on the pen and the
 * play position and is therefore kept out of that function.
 */
#include "CanvasPathPainter.h"

#include "ListenerHead.h"
#include "Palette.h"

namespace orvane
{
namespace
{
constexpr int heightSegments = 320;
constexpr int markerCount = 24;

void fillCircle (juce::Graphics& g, juce::Point<float> centre, float diameter)
{
    g.fillEllipse (juce::Rectangle<float> (diameter, diameter).withCentre (centre));
}

// Joins pointAt(0) to pointAt(count - 1) with straight lines. The first point is asked for
// unconditionally, so count must be at least 1.
template <typename PointAt>
juce::Path polylineOf (const CanvasScene& scene, int count, PointAt pointAt)
{
    juce::Path line;
    line.preallocateSpace (3 * count + 3);
    line.startNewSubPath (scene.view.toScreen (pointAt (0)));

    for (int i = 1; i < count; ++i)
        line.lineTo (scene.view.toScreen (pointAt (i)));

    return line;
}

// Between the front edge of the floor and the listener's arrow, where it covers neither;
// a canvas too small for that centres it.
juce::Rectangle<int> hintArea (const CanvasScene& scene)
{
    // The limit of 0 keeps a canvas under 100 wide or high from giving a negative size.
    const juce::Rectangle<int> whole (50, 50, std::max ((int) scene.width - 100, 0), std::max ((int) scene.height - 100, 0));
    const int top = juce::roundToInt (scene.view.farY) + 10;
    const int bottom = juce::roundToInt (listenerHeadBox (scene).getY()) - 16;

    if (bottom - top < 44)
        return whole;

    return whole.withTop (top).withBottom (bottom);
}

void paintHint (juce::Graphics& g, const CanvasScene& scene)
{
    g.setColour (palette::dimChalk);
    g.setFont (juce::Font (15.0f));
    g.drawFittedText ("CLICK + DRAG, OR PRESS D FOR DRAW LOCK\nMOUSE WHEEL = HEIGHT", hintArea (scene),
                      juce::Justification::centred, 2);
}

void paintRawPolyline (juce::Graphics& g, const CanvasScene& scene)
{
    const auto& points = scene.path.points;
    g.setColour (palette::dimChalk.withAlpha ((juce::uint8) 61));
    g.strokePath (polylineOf (scene, (int) points.size(), [&] (int i) { return points[(size_t) i]; }), juce::PathStrokeType (1.0f));
}

void paintGlow (juce::Graphics& g, const CanvasScene& scene)
{
    // Two steps for each unit of width, and at least 480: a canvas 800 wide takes 1600 steps. The
    // n + 1 points include both ends, progress 0 and 1.
    const int n = std::max (480, 2 * (int) scene.width);
    const auto sampleAt = [&] (int i) { return scene.path.sampleByProgress ((float) i / (float) n, scene.smooth); };

    g.setColour (palette::chalk.withAlpha ((juce::uint8) 46));
    g.strokePath (polylineOf (scene, n + 1, sampleAt),
                  juce::PathStrokeType (6.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

// Low parts of the path thin and pale, high parts thick and violet.
void paintHeightLine (juce::Graphics& g, const CanvasScene& scene)
{
    auto start = scene.path.sampleRawByProgress (0.0f);

    for (int i = 1; i <= heightSegments; ++i)
    {
        const auto end = scene.path.sampleByProgress ((float) i / (float) heightSegments, scene.smooth);
        const float u = ((start.z + end.z) * 0.5f + 1.0f) * 0.5f;

        g.setColour (palette::chalk.interpolatedWith (palette::accentBright, 0.72f * u).withAlpha ((juce::uint8) 245));
        g.drawLine ({ scene.view.toScreen (start), scene.view.toScreen (end) }, 1.6f + 1.8f * u);
        // Reusing the end as the next start leaves no gap and saves a second sampling.
        start = end;
    }
}

void paintMarkers (juce::Graphics& g, const CanvasScene& scene)
{
    const auto& points = scene.path.points;
    // The division rounds down, so there can be more markers than markerCount: 100 points give a
    // step of 4 and 25 markers, 47 points give a step of 1 and 47. The minimum of 1 keeps the loop
    // below from standing still.
    const size_t step = std::max<size_t> (1, points.size() / markerCount);

    for (size_t i = 0; i < points.size(); i += step)
    {
        // The radius grows with height, from 2 at z = -1 to 4.5 at z = 1.
        const float radius = 1.25f * (points[i].z + 1.0f) + 2.0f;
        g.setColour ((int) i == scene.selectedIndex ? palette::accentBright : palette::chalk.withAlpha ((juce::uint8) 224));
        fillCircle (g, scene.view.toScreen (points[i]), 2.0f * radius);
    }

    // The selected point may fall between the steps above, so it is drawn again by itself. An
    // index of -1 or one past the end draws nothing.
    if (scene.selectedIndex >= 0 && (size_t) scene.selectedIndex < points.size())
    {
        const auto selected = scene.view.toScreen (points[(size_t) scene.selectedIndex]);
        g.setColour (palette::accentBright.withAlpha ((juce::uint8) 76));
        fillCircle (g, selected, 20.0f);
        g.setColour (palette::accentBright);
        fillCircle (g, selected, 8.0f);
    }
}

// Needs at least one point for front(), which paintCanvasPath has made sure of.
void paintStart (juce::Graphics& g, const CanvasScene& scene)
{
    const auto start = scene.view.toScreen (scene.path.points.front());

    const juce::Font font (10.0f, juce::Font::bold);
    const juce::Rectangle<float> label (start.x + 8.0f, start.y - 9.0f, 42.0f, 18.0f);

    // The path usually leaves its start sideways, through the label: a dark plate keeps it legible.
    const float textWidth = font.getStringWidthFloat ("START");
    g.setColour (palette::slate.withAlpha ((juce::uint8) 200));
    // The plate fits the text, not the wider label box: it starts 2 before the text and ends 4
    // after it.
    g.fillRoundedRectangle (label.withWidth (textWidth + 6.0f).withSizeKeepingCentre (textWidth + 6.0f, 12.0f)
                                .withX (label.getX() - 2.0f), 2.0f);

    g.setColour (palette::accentBright);
    g.drawEllipse (juce::Rectangle<float> (12.0f, 12.0f).withCentre (start), 1.5f);
    g.setFont (font);
    g.drawText ("START", label, juce::Justification::centredLeft, true);
}

void paintSource (juce::Graphics& g, const CanvasScene& scene, const MotionPoint& position)
{
    const auto centre = scene.view.toScreen (position);
    g.setColour (palette::accent.withAlpha ((juce::uint8) 56));
    fillCircle (g, centre, 22.0f);
    g.setColour (palette::accentBright);
    fillCircle (g, centre, 9.0f);
}
} // namespace

// The pen wins over everything. Without it, the current position is used while the path is off or
// too short to sample, and otherwise the point that the take's progress has reached on the path.
MotionPoint sourceMarkerPosition (const CanvasScene& scene)
{
    if (scene.penPosition)
        return *scene.penPosition;

    if (! scene.pathOn || scene.path.points.size() < 2)
        return scene.currentPosition;

    const auto& points = scene.path.points;
    const float p = scene.takeProgress;

    if (scene.liveDraw)
    {
        // In LIVE DRAW progress is a share of the recorded time, not of the path: 0.25 of a take
        // lasting 8 beats samples beat 2. The limit of 0 rules out a negative duration.
        const double duration = std::max (points.back().beat - points.front().beat, 0.0);
        return scene.path.sampleByBeat (p * duration, scene.smooth);
    }

    return scene.path.sampleByProgress (p, scene.smooth);
}

void paintCanvasPath (juce::Graphics& g, const CanvasScene& scene)
{
    if (scene.path.points.size() < 2)
    {
        paintHint (g, scene);
        return;
    }

    // The raw line is added only while smoothing is on, as a faint trace of the points under the
    // smoothed curve.
    if (scene.smoothOn)
        paintRawPolyline (g, scene);

    paintGlow (g, scene);
    paintHeightLine (g, scene);
    paintMarkers (g, scene);
    paintStart (g, scene);
}

// Takes its position from sourceMarkerPosition, so it also works when the path is empty.
void paintCanvasSource (juce::Graphics& g, const CanvasScene& scene)
{
    paintSource (g, scene, sourceMarkerPosition (scene));
}
} // namespace orvane
