/*
 * Draws level differences between the ears against azimuth, one panel per band, with the
 * measurement and each rendered form as curves. drawIldPlot works from the top down: header, key,
 * then for each panel the caption, background, axes and curves. ildPlotLayout fixes the panel
 * rectangles and one decibel scale shared by them, and IldPlotLayout::at turns a table value into
 * a pixel for both axes and curves, which keeps them aligned. The curves use pointers into the
 * table's rows, so the table must stay unchanged while drawing.
 */
#include "IldPlot.h"

#include "PlotStyle.h"

#include <algorithm>
#include <cmath>

namespace orvane::host
{
namespace
{
namespace style = plotstyle;

constexpr int width = 1200, height = 940;
constexpr float maxAzimuth = 180.0f, gridStep = 10.0f, labelStep = 30.0f;
// The gap between panels holds the upper panel's azimuth labels, 12 to 30 pixels below it, and the
// next panel's caption, 62 to 82 pixels below it.
constexpr float panelGap = 96.0f, leftMargin = 96.0f;

const juce::String degree = juce::String::fromUTF8 ("°");

// Picks one form's rows at exactly zero elevation, from front to back on one side. Sorting matters
// because drawCurve joins the rows in the order given, and table order could make the line double
// back.
std::vector<const IldTable::Row*> earLevelRows (const IldTable& table, const juce::String& form)
{
    std::vector<const IldTable::Row*> chosen;
    for (const auto& row : table.rows)
        if (row.elevation == 0.0f && row.form == form && row.azimuth >= 0.0f && row.azimuth <= maxAzimuth)
            chosen.push_back (&row);
    std::sort (chosen.begin(), chosen.end(), [] (auto* a, auto* b) { return a->azimuth < b->azimuth; });
    return chosen;
}

float valueStep (float low, float high)
{
    return high - low > 40.0f ? 10.0f : 5.0f;
}

void drawAxes (juce::Graphics& g, const IldPlotLayout& layout, size_t panel)
{
    const auto area = layout.panels[panel];
    g.setFont (style::labelFont());
    for (float azimuth = 0.0f; azimuth <= maxAzimuth; azimuth += gridStep)
    {
        const float x = layout.at (panel, azimuth, 0.0f).x;
        // Exact comparison works here because multiples of 10 are whole numbers that a float holds
        // exactly; 0, 30, 60 and so on up to 180 get labels and stronger lines.
        const bool labelled = std::fmod (azimuth, labelStep) == 0.0f;
        g.setColour (style::grid.withAlpha (labelled ? 0.8f : 0.45f));
        g.drawVerticalLine (juce::roundToInt (x), area.getY(), area.getBottom());
        if (labelled)
        {
            g.setColour (style::dimText);
            g.drawText (juce::String ((int) azimuth) + degree, juce::Rectangle<float> (x - 30.0f, area.getBottom() + 12.0f, 60.0f, 18.0f),
                        juce::Justification::centred);
        }
    }

    const float step = valueStep (layout.lowDb, layout.highDb);
    for (float db = layout.lowDb; db <= layout.highDb + 0.01f; db += step)
    {
        const float y = layout.at (panel, 0.0f, db).y;
        g.setColour (db == 0.0f ? style::dimText.withAlpha (0.7f) : style::grid.withAlpha (0.5f));
        g.drawHorizontalLine (juce::roundToInt (y), area.getX(), area.getRight());
        g.setColour (style::dimText);
        // The text box ends 16 pixels left of the panel and is centred on its grid line.
        g.drawText ((db > 0.0f ? "+" : "") + juce::String (juce::roundToInt (db)) + " dB",
                    juce::Rectangle<float> (area.getX() - leftMargin + 8.0f, y - 9.0f, leftMargin - 24.0f, 18.0f),
                    juce::Justification::centredRight);
    }
}

// A curve through the rows, with a filled mark on the grid's points and a ring between
// them (the measurement: small dots at every measured azimuth).
void drawCurve (juce::Graphics& g, const IldPlotLayout& layout, size_t panel, const std::vector<const IldTable::Row*>& rows,
                bool measured, juce::Colour colour)
{
    const juce::Graphics::ScopedSaveState saved (g);
    // The 8 pixel margin lets marks at 0 and 180 degrees show whole, since their centres lie on
    // the panel's edge. The saved state above restores the clip on return.
    g.reduceClipRegion (layout.panels[panel].expanded (8.0f).toNearestInt());

    const auto point = [&] (const IldTable::Row& row) {
        return layout.at (panel, row.azimuth, measured ? row.measured[panel] : row.rendered[panel]);
    };
    juce::Path line;
    for (size_t i = 0; i < rows.size(); ++i)
        if (i == 0)
            line.startNewSubPath (point (*rows[i]));
        else
            line.lineTo (point (*rows[i]));

    g.setColour (colour);
    g.strokePath (line, juce::PathStrokeType (measured ? 3.0f : 2.2f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    for (const auto* row : rows)
    {
        const auto p = point (*row);
        if (measured)
            g.fillEllipse (juce::Rectangle<float> (6.0f, 6.0f).withCentre (p));
        else if (row->onGrid)
            g.fillEllipse (juce::Rectangle<float> (10.0f, 10.0f).withCentre (p));
        else
        {
            // Filling with the panel colour first hides the curve inside the ring, so a point
            // between grid positions looks hollow.
            g.setColour (style::panel);
            g.fillEllipse (juce::Rectangle<float> (9.0f, 9.0f).withCentre (p));
            g.setColour (colour);
            g.drawEllipse (juce::Rectangle<float> (9.0f, 9.0f).withCentre (p), 1.8f);
        }
    }
}

void drawKey (juce::Graphics& g, juce::Rectangle<float> area, const juce::StringArray& forms)
{
    g.setFont (style::captionFont());
    const auto item = [&] (const juce::String& name, juce::Colour colour) {
        // Each item cuts its width off the left of area, so the next one starts where it ended.
        // After the 26 pixel swatch and 8 pixel inset, the name has its own width plus 34 pixels.
        auto place = area.removeFromLeft (40.0f + style::captionFont().getStringWidthFloat (name) + 28.0f);
        g.setColour (colour);
        g.fillRoundedRectangle (place.removeFromLeft (26.0f).withSizeKeepingCentre (26.0f, 4.0f), 2.0f);
        g.setColour (style::text);
        g.drawText (name, place.withTrimmedLeft (8.0f), juce::Justification::centredLeft);
    };
    item ("MEASURED", ildCurveColour ({}));
    for (const auto& form : forms)
        item ("RENDER, " + form.toUpperCase(), ildCurveColour (form));

    g.setColour (style::dimText);
    // Takes its place after the curve items, from whatever width they have left. The marks are
    // drawn in the dim text colour because their shapes apply to every rendered form.
    auto marks = area.removeFromLeft (340.0f);
    g.fillEllipse (juce::Rectangle<float> (10.0f, 10.0f).withCentre ({ marks.getX() + 5.0f, marks.getCentreY() }));
    g.drawEllipse (juce::Rectangle<float> (9.0f, 9.0f).withCentre ({ marks.getX() + 150.0f, marks.getCentreY() }), 1.8f);
    g.drawText ("ON THE GRID", marks.withTrimmedLeft (18.0f), juce::Justification::centredLeft);
    g.drawText ("BETWEEN", marks.withTrimmedLeft (163.0f), juce::Justification::centredLeft);
}

juce::String describe (const IldTable& table)
{
    const auto dot = juce::String::fromUTF8 ("  ·  ");
    // The count comes from the first form alone, so directions shared by several forms are not
    // counted again.
    const auto directions = earLevelRows (table, table.forms()[0]).size();
    return "Elevation 0" + degree + ", " + juce::String ((int) directions) + " directions" + dot
         + "left over right ear energy per octave" + dot + "grid points every " + juce::String ((int) gridStep) + degree;
}
} // namespace

juce::Point<float> IldPlotLayout::at (size_t panel, float azimuth, float ildDb) const
{
    const auto& area = panels[panel];
    // Azimuth 90 falls halfway across the panel. Decibels are limited to the scale and run
    // upwards, with lowDb at the bottom edge and highDb at the top; azimuth is not limited.
    return { area.getX() + azimuth / maxAzimuth * area.getWidth(),
             juce::jmap (juce::jlimit (lowDb, highDb, ildDb), lowDb, highDb, area.getBottom(), area.getY()) };
}

IldPlotLayout ildPlotLayout (const IldTable& table)
{
    // Starting from zero keeps 0 dB within the scale even if the values all have one sign. The
    // scan covers each zero-elevation row, whatever its form or azimuth.
    float low = 0.0f, high = 0.0f;
    for (const auto& row : table.rows)
        if (row.elevation == 0.0f)
            for (size_t b = 0; b < ildPlotBands.size(); ++b)
                low = std::min ({ low, row.rendered[b], row.measured[b] }), high = std::max ({ high, row.rendered[b], row.measured[b] });

    // A little room beyond the extremes, so that no mark is cut by the panel's edge.
    IldPlotLayout layout;
    const float room = 1.0f, step = valueStep (low - room, high + room);
    // Rounds outwards to whole steps: extremes of -12.3 and 13 become -13.3 and 14 with the room
    // added, the step is 5, and the scale runs from -15 to 15. A table of zeros still gets -5 to
    // 5, so the range is never empty.
    layout.lowDb = std::floor ((low - room) / step) * step;
    layout.highDb = std::ceil ((high + room) / step) * step;

    auto bounds = juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height).reduced (48.0f, 28.0f);
    // The 74 and 30 must match the header and key heights in drawIldPlot, as must the outer
    // margins above; the remaining 44 leaves space for the first caption.
    bounds.removeFromTop (74.0f + 30.0f + 44.0f);
    bounds.removeFromLeft (leftMargin);
    bounds.removeFromRight (16.0f);
    bounds.removeFromBottom (66.0f);
    // After the margins and strips, 670 pixels of height remain for the panels and the gaps
    // between them.
    const float panelHeight = (bounds.getHeight() - panelGap * (float) (ildPlotBands.size() - 1)) / (float) ildPlotBands.size();
    for (auto& panel : layout.panels)
    {
        panel = bounds.removeFromTop (panelHeight);
        bounds.removeFromTop (panelGap);
    }
    return layout;
}

juce::Colour ildCurveColour (const juce::String& form)
{
    // An empty name stands for the measurement. Names other than the two below share the steel
    // colour.
    if (form.isEmpty())
        return style::text;
    if (form == "grid")
        return palette::goldBright;
    if (form == "aligned")
        return palette::accentBright;
    return palette::steel.brighter (0.6f);
}

juce::Image drawIldPlot (const IldTable& table, const juce::String& title)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    g.fillAll (style::background);

    auto bounds = image.getBounds().toFloat().reduced (48.0f, 28.0f);
    style::drawHeader (g, bounds.removeFromTop (74.0f).toNearestInt(), title, describe (table));
    const auto forms = table.forms();
    drawKey (g, bounds.removeFromTop (30.0f), forms);

    const auto layout = ildPlotLayout (table);
    // Rows carry the measured values beside the rendered ones, so one form's rows are enough to
    // draw the measurement once. Its curve therefore covers only the azimuths of the first form.
    const auto measured = earLevelRows (table, forms[0]);
    for (size_t b = 0; b < ildPlotBands.size(); ++b)
    {
        const auto& area = layout.panels[b];
        g.setFont (style::captionFont());
        g.setColour (style::dimText);
        g.drawText (ildPlotBands[b].caption, area.withHeight (20.0f).translated (0.0f, -34.0f),
                    juce::Justification::centredLeft);
        style::drawPanel (g, area);
        drawAxes (g, layout, b);
        // Drawn before the forms, so that the thicker measured line lies beneath the rendered
        // curves.
        drawCurve (g, layout, b, measured, true, ildCurveColour ({}));
        for (const auto& form : forms)
            drawCurve (g, layout, b, earLevelRows (table, form), false, ildCurveColour (form));
    }

    g.setFont (style::captionFont());
    g.setColour (style::dimText);
    g.drawText ("AZIMUTH (0" + degree + " FRONT, 90" + degree + " LEFT, 180" + degree + " BACK)",
                layout.panels.back().withY (layout.panels.back().getBottom() + 40.0f).withHeight (20.0f),
                juce::Justification::centred);
    return image;
}
} // namespace orvane::host
