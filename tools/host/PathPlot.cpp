/*
 * Paints one cycle of a motion path as a picture: a view from above on the left, with a legend and
 * a graph of height over time on the right. drawPathPlot divides the image and makes one TopView,
 * through which the floor, listener, trace, arrows and marks are all placed, so that they line up.
 * Its calls run from the bottom layer to the top one. heightColour gives the trace, the arrows,
 * the graph and the legend the same colours. The timeline must hold at least one sample and a
 * cycle longer than zero beats.
 */
#include "PathPlot.h"

#include "PlotStyle.h"
#include "motion/CycleLengths.h"

namespace orvane::host
{
namespace
{
namespace style = plotstyle;

constexpr int width = 1200, height = 1000;
// The cycle length divided by the mark step stays at or below this.
constexpr int maxMarks = 64;
constexpr float labelMargin = 0.085f; // of the floor's width, around the -1..1 square
// The colour of height -1, the low end of heightColour's scale.
const juce::Colour below { 0xff3d7fe0 };

// Maps positions (x: left to right, y: front to back) into a square on the image.
struct TopView
{
    // The part of the floor that shows positions from -range to range on both axes.
    juce::Rectangle<float> square;
    // The distance from the centre to an edge of the square: with a range of 2, a point at x = 1
    // lies halfway to the right edge.
    float range = 1.0f;

    juce::Point<float> toImage (const orvane::MotionPoint& p) const
    {
        // Image y grows downwards, as path y grows towards the back, so neither axis is flipped
        // and the front is at the top.
        return { square.getCentreX() + p.x / range * square.getWidth() * 0.5f,
                 square.getCentreY() + p.y / range * square.getHeight() * 0.5f };
    }

    // Scales a length without moving it to the centre, for radii and sizes.
    float units (float distance) const { return distance / range * square.getWidth() * 0.5f; }
};

TopView makeView (const PathTimeline& t, juce::Rectangle<float> area)
{
    // Starting at 1 keeps a small path at its true size on the unit floor instead of enlarging it.
    float extent = 1.0f;
    for (const auto& s : t.samples)
        extent = std::max ({ extent, std::abs (s.position.x), std::abs (s.position.y) });
    // The view zooms out to a range of 4 at most. A furthest coordinate of 2.5 gives a range of
    // 2.5; one of 6 gives 4, and that point falls outside the square.
    return { area.reduced (area.getWidth() * labelMargin), std::min (extent, 4.0f) };
}

juce::String describeSettings (const PathTimeline& t)
{
    const bool live = t.settings.drawMode == orvane::DrawMode::liveDraw;
    // The index is clamped so that a value out of range cannot read past the table.
    const auto& length = orvane::cycleLengths[std::clamp (t.settings.lengthIndex, 0, orvane::fullTakeLengthIndex)];
    juce::StringArray parts;
    parts.add (live ? "LIVE DRAW" : "PATH DRAW");
    // A whole number of beats is written without decimals, any other with two: 4.5 becomes 4.50.
    parts.add (juce::String (length.name) + " (" + juce::String (t.cycleBeats, t.cycleBeats == std::floor (t.cycleBeats) ? 0 : 2)
               + " beats)");
    parts.add (t.settings.loop ? "loop" : "once");
    if (t.settings.smooth > 0.0f)
        parts.add ("smooth " + juce::String (juce::roundToInt (t.settings.smooth * 100.0f)) + " %");
    // Counts the points of the path itself, not the samples taken along it for drawing.
    parts.add (juce::String ((int) t.path.points.size()) + " points");
    return parts.joinIntoString (juce::String::fromUTF8 ("  ·  "));
}

void drawFloor (juce::Graphics& g, const TopView& view, juce::Rectangle<float> area)
{
    g.setColour (style::panel);
    g.fillRoundedRectangle (area, 10.0f);
    g.setColour (style::grid);
    g.drawRoundedRectangle (area, 10.0f, 1.5f);

    const auto centre = view.toImage ({});
    // The radii are in path units, so the circles shrink with the grid when the view zooms out.
    for (const float r : { 0.5f, 1.0f })
    {
        const float radius = view.units (r);
        g.setColour (style::grid.withAlpha (r == 1.0f ? 1.0f : 0.6f));
        g.drawEllipse (centre.x - radius, centre.y - radius, radius * 2.0f, radius * 2.0f, 1.2f);
    }

    // Steps of 0.5 are exact in a float, so v reaches exactly 0 and the centre lines get their
    // stronger colour. The limit lies a little above 1 to include the last line.
    for (float v = -1.0f; v <= 1.01f; v += 0.5f)
    {
        g.setColour (style::grid.withAlpha (v == 0.0f ? 0.9f : 0.35f));
        const auto a = view.toImage ({ v, -1.0f, 0.0f, 0.0 }), b = view.toImage ({ v, 1.0f, 0.0f, 0.0 });
        const auto c = view.toImage ({ -1.0f, v, 0.0f, 0.0 }), d = view.toImage ({ 1.0f, v, 0.0f, 0.0 });
        g.drawLine ({ a, b }, 1.0f);
        g.drawLine ({ c, d }, 1.0f);
    }

    // The captions sit in the margin around the square, each centred on its side.
    g.setFont (style::captionFont());
    g.setColour (style::dimText);
    const float margin = area.getWidth() * labelMargin;
    g.drawText ("FRONT", area.withHeight (margin), juce::Justification::centred);
    g.drawText ("BACK", area.withTrimmedTop (area.getHeight() - margin), juce::Justification::centred);
    g.drawText ("LEFT", area.withWidth (margin), juce::Justification::centred);
    g.drawText ("RIGHT", area.withTrimmedLeft (area.getWidth() - margin), juce::Justification::centred);
}

// Draws a head seen from above, its nose towards the front and an ear on either side. All offsets
// are multiples of r, so the figure scales as a whole.
void drawListener (juce::Graphics& g, const TopView& view)
{
    const auto c = view.toImage ({});
    const float r = view.units (0.07f);
    juce::Path head;
    head.addEllipse (c.x - r, c.y - r, r * 2.0f, r * 2.0f);
    head.addTriangle (c.x - r * 0.35f, c.y - r * 0.92f, c.x + r * 0.35f, c.y - r * 0.92f, c.x, c.y - r * 1.45f);
    head.addEllipse (c.x - r * 1.25f, c.y - r * 0.3f, r * 0.4f, r * 0.6f);
    head.addEllipse (c.x + r * 0.85f, c.y - r * 0.3f, r * 0.4f, r * 0.6f);
    g.setColour (style::text.withAlpha (0.18f));
    // One path is filled in one go, so the translucent colour is not laid twice where the shapes
    // overlap.
    g.fillPath (head);
    g.setColour (style::text.withAlpha (0.55f));
    g.strokePath (head, juce::PathStrokeType (1.4f));
}

void drawTrace (juce::Graphics& g, const TopView& view, const PathTimeline& t)
{
    // 9 wide under a line of 4, which leaves a dark edge of 2.5 pixels on either side.
    const juce::PathStrokeType shadow (9.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    const juce::PathStrokeType line (4.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    juce::Path whole;
    whole.startNewSubPath (view.toImage (t.samples.front().position));
    for (const auto& s : t.samples)
        whole.lineTo (view.toImage (s.position));
    // The shadow is stroked along the whole path before any coloured segment; drawn segment by
    // segment, it would darken the end of the line before it.
    g.setColour (style::background.withAlpha (0.7f));
    g.strokePath (whole, shadow);

    // A stroke has one colour, so each pair of samples is a stroke of its own, coloured by the
    // pair's mean height.
    for (size_t i = 1; i < t.samples.size(); ++i)
    {
        const auto& a = t.samples[i - 1].position;
        const auto& b = t.samples[i].position;
        juce::Path segment;
        segment.startNewSubPath (view.toImage (a));
        segment.lineTo (view.toImage (b));
        g.setColour (heightColour (0.5f * (a.z + b.z)));
        g.strokePath (segment, line);
    }
}

void drawArrows (juce::Graphics& g, const TopView& view, const PathTimeline& t)
{
    const auto n = t.samples.size();
    // Between beat marks, so that no mark hides an arrow.
    for (const double at : { 0.09, 0.34, 0.59, 0.84 })
    {
        // With 1000 samples, 0.09 gives index 89 and the direction is taken towards sample 94,
        // 1000 / 200 = 5 further on. With a single sample n - 2 wraps to a huge value, the minimum
        // picks 0, and the arrow is skipped below as both points are the same.
        const auto i = std::min (n - 2, (size_t) (at * (double) (n - 1)));
        auto from = view.toImage (t.samples[i].position);
        auto to = view.toImage (t.samples[std::min (n - 1, i + std::max<size_t> (2, n / 200))].position);
        // A path that hardly moves here has no direction to show.
        if (from.getDistanceFrom (to) < 0.5f)
            continue;

        const float angle = from.getAngleToPoint (to);
        juce::Path arrow;
        // The tip points up, which is angle 0 for getAngleToPoint, so the angle can be used as the
        // rotation unchanged.
        arrow.addTriangle (0.0f, -9.0f, -7.0f, 6.0f, 7.0f, 6.0f);
        arrow.applyTransform (juce::AffineTransform::rotation (angle).translated (from));
        g.setColour (heightColour (t.samples[i].position.z).brighter (0.6f));
        g.fillPath (arrow);
        g.setColour (style::background);
        g.strokePath (arrow, juce::PathStrokeType (1.2f));
    }
}

// Doubles the step until the cycle has at most maxMarks steps: 200 beats give 200, 100, then 50,
// so the step is 4. As a power of two, a step of 4 or more lands on bar starts alone.
int markStep (double cycleBeats)
{
    int step = 1;
    while (cycleBeats / step > maxMarks)
        step *= 2;
    return step;
}

// Bar numbers at one place (a loop passing the same spot) share one label: "2, 4".
struct BarLabel
{
    // The place of the first bar that made the label; later bars nearby join it without moving it.
    juce::Point<float> at;
    juce::StringArray bars;
};

void drawBarLabels (juce::Graphics& g, const std::vector<BarLabel>& labels)
{
    g.setFont (style::labelFont());
    g.setColour (style::text);
    for (const auto& label : labels)
        g.drawText (label.bars.joinIntoString (", "), juce::Rectangle<float> (label.at.x + 8.0f, label.at.y - 22.0f, 120.0f, 18.0f),
                    juce::Justification::centredLeft);
}

void drawMarks (juce::Graphics& g, const TopView& view, const PathTimeline& t)
{
    const int step = markStep (t.cycleBeats);
    std::vector<BarLabel> labels;

    // The index in beats is the beat number, counted from 0.
    for (size_t beat = 0; beat < t.beats.size(); beat += (size_t) step)
    {
        const auto p = view.toImage (t.beats[beat].position);
        // A closed loop ends where it began, and its last beat would add the number of a bar after
        // the cycle to the label at the start: beat 16 would put a 5 beside the 1. The test for
        // beat > 0 keeps a lone first mark.
        const bool closesTheLoop = beat + 1 == t.beats.size() && beat > 0
            && p.getDistanceFrom (view.toImage (t.beats.front().position)) < 4.0f;
        if (closesTheLoop)
            continue;

        // A bar is four beats here, so beat 8 starts bar 3.
        const bool barStart = beat % 4 == 0;
        const float r = barStart ? 6.5f : 4.0f;
        // A disc 1.5 pixels larger in the background colour sets the mark off from the trace.
        g.setColour (style::background);
        g.fillEllipse (p.x - r - 1.5f, p.y - r - 1.5f, 2.0f * r + 3.0f, 2.0f * r + 3.0f);
        g.setColour (barStart ? style::text : style::dimText);
        g.fillEllipse (p.x - r, p.y - r, 2.0f * r, 2.0f * r);

        if (! barStart)
            continue;

        const auto bar = juce::String ((int) beat / 4 + 1);
        // Marks less than 12 pixels apart would have overlapping labels, so the bar joins the
        // first label that near.
        auto near = std::find_if (labels.begin(), labels.end(), [&] (const BarLabel& l) { return l.at.getDistanceFrom (p) < 12.0f; });
        if (near != labels.end())
            near->bars.add (bar);
        else
            labels.push_back ({ p, juce::StringArray (bar) });
    }

    // Drawn after the loop, when each label has all its bars and no later mark can cover the text.
    drawBarLabels (g, labels);

    const auto start = view.toImage (t.samples.front().position);
    g.setColour (palette::goldBright);
    g.drawEllipse (start.x - 12.0f, start.y - 12.0f, 24.0f, 24.0f, 2.5f);
    g.setFont (style::captionFont());
    g.drawText ("START", juce::Rectangle<float> (start.x + 15.0f, start.y + 2.0f, 70.0f, 18.0f),
                juce::Justification::centredLeft);
}

// What the view from above cannot show: the height against time, bars marked.
void drawHeightOverTime (juce::Graphics& g, juce::Rectangle<float> area, const PathTimeline& t)
{
    g.setFont (style::captionFont());
    g.setColour (style::dimText);
    g.drawText ("HEIGHT OVER ONE CYCLE", area.removeFromTop (24.0f), juce::Justification::centredLeft);

    // The 20 pixels left below the box hold the bar numbers.
    const auto box = area.withTrimmedRight (8.0f).withTrimmedBottom (20.0f);
    g.setColour (style::panel);
    g.fillRoundedRectangle (box, 5.0f);
    g.setColour (style::grid);
    g.drawRoundedRectangle (box, 5.0f, 1.0f);

    const auto plot = box.reduced (6.0f);
    const auto x = [&] (double beat) { return plot.getX() + (float) (beat / t.cycleBeats) * plot.getWidth(); };
    // The target range runs from bottom to top, so that +1 is at the top; heights beyond the scale
    // are held at the edge of the plot.
    const auto y = [&] (float z) { return juce::jmap (juce::jlimit (-1.0f, 1.0f, z), -1.0f, 1.0f, plot.getBottom(), plot.getY()); };

    g.setColour (style::grid.withAlpha (0.8f));
    g.drawHorizontalLine (juce::roundToInt (y (0.0f)), plot.getX(), plot.getRight());
    // Four times the mark step keeps the lines on bar starts and their number at 17 or fewer: a
    // 256-beat cycle has a step of 4 and a line every 16 beats.
    const int barStep = std::max (4, markStep (t.cycleBeats) * 4);
    g.setFont (style::labelFont().withHeight (12.0f));
    // The end of the cycle is included: 16 beats give lines at 0, 4, 8, 12 and 16, numbered 1 to
    // 5.
    for (int beat = 0; beat <= (int) t.cycleBeats; beat += barStep)
    {
        g.setColour (style::grid.withAlpha (0.6f));
        g.drawVerticalLine (juce::roundToInt (x (beat)), plot.getY(), plot.getBottom());
        g.setColour (style::dimText);
        g.drawText (juce::String (beat / 4 + 1), juce::Rectangle<float> (x (beat) - 12.0f, box.getBottom() + 2.0f, 24.0f, 16.0f),
                    juce::Justification::centred);
    }

    for (size_t i = 1; i < t.samples.size(); ++i)
    {
        const auto& a = t.samples[i - 1];
        const auto& b = t.samples[i];
        g.setColour (heightColour (0.5f * (a.position.z + b.position.z)));
        g.drawLine (x (a.beat), y (a.position.z), x (b.beat), y (b.position.z), 2.5f);
    }
}

// Works down the column by cutting strips off the top of its own copy of the area, so the order of
// the blocks is their order on the image.
void drawLegend (juce::Graphics& g, juce::Rectangle<float> area, const PathTimeline& t)
{
    g.setFont (style::captionFont());
    g.setColour (style::dimText);
    g.drawText ("HEIGHT", area.removeFromTop (24.0f), juce::Justification::centredLeft);

    auto barArea = area.removeFromTop (300.0f).withWidth (26.0f).translated (4.0f, 6.0f);
    juce::ColourGradient midpoint (heightColour (1.0f), 0.0f, barArea.getY(), heightColour (-1.0f), 0.0f,
                                   barArea.getBottom(), false);
    // Without this middle stop the bar would blend straight from the top colour to the bottom one
    // and miss the colour of height 0.
    midpoint.addColour (0.5, heightColour (0.0f));
    g.setGradientFill (midpoint);
    g.fillRoundedRectangle (barArea, 4.0f);

    g.setFont (style::labelFont());
    g.setColour (style::text);
    const float labelX = barArea.getRight() + 12.0f;
    g.drawText ("+1  above", juce::Rectangle<float> (labelX, barArea.getY() - 9.0f, 160.0f, 18.0f), juce::Justification::centredLeft);
    g.drawText ("0  ear level", juce::Rectangle<float> (labelX, barArea.getCentreY() - 9.0f, 160.0f, 18.0f), juce::Justification::centredLeft);
    g.drawText ("-1  below", juce::Rectangle<float> (labelX, barArea.getBottom() - 9.0f, 160.0f, 18.0f), juce::Justification::centredLeft);

    area.removeFromTop (40.0f);
    g.setFont (style::captionFont());
    g.setColour (style::dimText);
    g.drawText ("MARKS", area.removeFromTop (24.0f), juce::Justification::centredLeft);

    const int step = markStep (t.cycleBeats);
    // Takes area by reference: each call uses up 30 pixels, so the next row lands below it.
    const auto row = [&] (float radius, juce::Colour colour, bool ring, const juce::String& text)
    {
        auto line = area.removeFromTop (30.0f);
        const auto c = line.removeFromLeft (34.0f).getCentre();
        g.setColour (colour);
        if (ring)
            g.drawEllipse (c.x - radius, c.y - radius, radius * 2.0f, radius * 2.0f, 2.5f);
        else
            g.fillEllipse (c.x - radius, c.y - radius, radius * 2.0f, radius * 2.0f);
        g.setColour (style::text);
        g.setFont (style::labelFont());
        g.drawText (text, line, juce::Justification::centredLeft);
    };

    row (10.0f, palette::goldBright, true, "start of the cycle");
    row (6.5f, style::text, false, "bar start, numbered");
    // From a step of 4 on, drawMarks draws bar starts alone, and a row for smaller marks would
    // explain nothing on the plot.
    if (step < 4)
        row (4.0f, style::dimText, false, step == 1 ? "beat" : "every " + juce::String (step) + " beats");

    float lowest = 1.0f, highest = -1.0f;
    for (const auto& s : t.samples)
    {
        lowest = std::min (lowest, s.position.z);
        highest = std::max (highest, s.position.z);
    }

    area.removeFromTop (16.0f);
    g.setFont (style::labelFont());
    g.setColour (style::dimText);
    const auto heights = lowest == highest ? "height " + juce::String (lowest, 2) + " throughout"
                                           : "height from " + juce::String (lowest, 2) + " to " + juce::String (highest, 2);
    g.drawFittedText (heights + "\none cycle: " + juce::String (t.cycleBeats, 2) + " beats",
                      area.removeFromTop (44.0f).toNearestInt(), juce::Justification::topLeft, 2);

    area.removeFromTop (26.0f);
    drawHeightOverTime (g, area.removeFromTop (150.0f), t);
}
} // namespace

// Blends from the middle colour towards blue below 0 and towards gold above it: -0.5 is halfway to
// blue. Both branches give the middle colour at 0, so there is no jump, and the clamp keeps the
// blend between 0 and 1.
juce::Colour heightColour (float z)
{
    const float v = juce::jlimit (-1.0f, 1.0f, z);
    return v < 0.0f ? palette::accentBright.interpolatedWith (below, -v)
                    : palette::accentBright.interpolatedWith (palette::goldBright, v);
}

juce::Image drawPathPlot (const PathTimeline& t, const juce::String& title)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    g.fillAll (style::background);

    auto bounds = image.getBounds().reduced (48, 28);
    style::drawHeader (g, bounds.removeFromTop (74), title,
                       describeSettings (t) + juce::String::fromUTF8 ("  —  seen from above"));
    bounds.removeFromTop (14);

    // The remaining height, 944 - 74 - 14 = 856, is also used as the width, which makes the floor
    // square and gives both axes one scale.
    const auto floorArea = bounds.removeFromLeft (bounds.getHeight()).toFloat();
    const auto view = makeView (t, floorArea);
    drawFloor (g, view, floorArea);
    drawListener (g, view);
    drawTrace (g, view, t);
    drawArrows (g, view, t);
    drawMarks (g, view, t);

    bounds.removeFromLeft (36);
    // The legend gets what is left of the width, 1104 - 856 - 36 = 212 pixels.
    drawLegend (g, bounds.toFloat(), t);
    return image;
}
} // namespace orvane::host
