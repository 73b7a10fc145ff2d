/*
 * Draws a plot from a small made-up table and reads pixels back to see that curves and markers lie
 * where the values say. The fixture text goes through the same CSV parser that the refusal test
 * exercises, and the layout computed from the same table turns panel, azimuth and decibels into
 * image coordinates. Pixel checks therefore depend on drawing and layout agreeing, not on fixed
 * positions. Colours are matched with some tolerance for antialiasing.
 */
#include "IldPlot.h"
#include "ui/Palette.h"

#include <gtest/gtest.h>

using namespace orvane::host;

namespace
{
// The levels are spread out so that no two curves of a panel meet: the top octave has 20, -20 and
// 0 dB for measurement, grid and aligned, the next one -10, 10 and 0.
constexpr float measuredTop = 20.0f, gridTop = -20.0f, measuredMiddle = -10.0f, gridMiddle = 10.0f;

// Ear level every 5 degrees in two forms (grid below the measurement in the top octave, above
// it in the next), and at 30 degrees up a measurement far away that the plot leaves out.
juce::String fixture()
{
    juce::String csv ("set,form,elevation,azimuth,on_grid,ild_render_4000_8000,ild_render_8000_16000,"
                      "ild_reference_4000_8000,ild_reference_8000_16000\n");
    // Each form gets 37 azimuths, from 0 to 180, with two rows apiece, one for each elevation.
    for (const auto* form : { "grid", "aligned" })
        for (int azimuth = 0; azimuth <= 180; azimuth += 5)
        {
            const bool grid = juce::String (form) == "grid";
            // Multiples of 10 degrees are marked as grid points, so 40 is on the grid and 45 is
            // between. The marker test relies on this.
            csv << "kemar," << form << ",0," << azimuth << "," << (azimuth % 10 == 0 ? 1 : 0) << ","
                << (grid ? gridMiddle : 0.0f) << "," << (grid ? gridTop : 0.0f) << "," << measuredMiddle << ","
                << measuredTop << "\n";
            // The last column puts the measurement at -20 dB in the top octave, just where the
            // grid curve lies. If the plot took in this elevation, the measured colour could turn
            // up there.
            csv << "kemar," << form << ",30," << azimuth << ",0,0,0,0," << gridTop << "\n";
        }
    return csv;
}

bool looksLike (juce::Colour a, juce::Colour b)
{
    // The three channel differences are added up, so the limit of 40 is shared between red, green
    // and blue.
    return std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen()) + std::abs (a.getBlue() - b.getBlue()) < 40;
}

// Some pixel of the colour within a few pixels of a point.
bool colourNear (const juce::Image& image, juce::Point<float> at, juce::Colour colour)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    // The window is 7 by 7 pixels around the rounded point, which absorbs rounding and the width
    // of a line.
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if (looksLike (pixels.getPixelColour (juce::roundToInt (at.x) + dx, juce::roundToInt (at.y) + dy), colour))
                return true;
    return false;
}

IldTable fixtureTable()
{
    IldTable table;
    juce::String error;
    EXPECT_TRUE (IldTable::fromCsv (fixture(), table, error)) << error;
    return table;
}
} // namespace

TEST (IldPlot, EachCurveLiesAtItsValuesAcrossTheAzimuths)
{
    const auto table = fixtureTable();
    const auto image = drawIldPlot (table, "fixture");
    const auto layout = ildPlotLayout (table);
    // The empty name selects the colour of the measured curve; the other two are looked up by the
    // form names used in the table.
    const auto measured = ildCurveColour ({}), grid = ildCurveColour ("grid"), aligned = ildCurveColour ("aligned");

    struct Case { size_t panel; float value; juce::Colour colour; bool expected; };
    // Panel 0 is the top octave and panel 1 the one below it. The last three cases look for a
    // colour at another curve's level, so a plot with curves swapped would not pass.
    const Case cases[] {
        { 0, measuredTop, measured, true },  { 0, gridTop, grid, true },      { 0, 0.0f, aligned, true },
        { 1, measuredMiddle, measured, true }, { 1, gridMiddle, grid, true }, { 1, 0.0f, aligned, true },
        { 0, gridTop, measured, false },     { 0, measuredTop, grid, false }, { 1, gridMiddle, measured, false },
    };
    for (const auto& c : cases)
        for (const float azimuth : { 12.5f, 47.5f, 92.5f, 137.5f, 172.5f })
            EXPECT_EQ (colourNear (image, layout.at (c.panel, azimuth, c.value), c.colour), c.expected)
                << "panel " << c.panel << ", " << c.value << " dB at " << azimuth << " degrees";
}

TEST (IldPlot, GridPointsAreFilledAndThePointsBetweenHollow)
{
    const auto table = fixtureTable();
    const auto image = drawIldPlot (table, "fixture");
    const auto layout = ildPlotLayout (table);
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    // Reads the single pixel at a marker's centre on the grid curve in the top octave, with no
    // search around it, because filled and hollow markers differ just there.
    const auto centre = [&] (float azimuth) {
        const auto p = layout.at (0, azimuth, gridTop);
        return pixels.getPixelColour (juce::roundToInt (p.x), juce::roundToInt (p.y));
    };

    for (const float azimuth : { 40.0f, 90.0f, 150.0f })
        EXPECT_TRUE (looksLike (centre (azimuth), ildCurveColour ("grid"))) << azimuth;
    for (const float azimuth : { 45.0f, 95.0f, 155.0f })
    {
        // A hollow marker shows the panel's background at its centre, which also means that the
        // curve must not run visibly through it.
        EXPECT_TRUE (looksLike (centre (azimuth), orvane::palette::panel)) << azimuth;
        // The ring is sought around 4.5 pixels below the centre, so the curve's colour has to be
        // present near the marker even though its middle is empty.
        EXPECT_TRUE (colourNear (image, layout.at (0, azimuth, gridTop) + juce::Point<float> (0.0f, 4.5f), ildCurveColour ("grid")));
    }
}

TEST (IldTable, RefusesWhatItCannotPlot)
{
    const juce::String header ("set,form,elevation,azimuth,on_grid,ild_render_4000_8000,ild_render_8000_16000,"
                               "ild_reference_4000_8000,ild_reference_8000_16000\n");
    struct Case { juce::String csv, reason; };
    const Case cases[] {
        { "", "empty" },
        { "set,form,elevation,azimuth,on_grid\nkemar,grid,0,0,1\n", "no column 'ild_render_8000_16000'" },
        { header, "no rows" },
        { header + "kemar,grid,0,ten,1,0,0,0,0\n", "line 2" },
        { header + "kemar,grid,0,0,1,0,0,0,0\nari,grid,0,5,0,0,0,0,0\n", "several sets (kemar, ari)" },
    };
    for (const auto& c : cases)
    {
        IldTable table;
        juce::String error;
        EXPECT_FALSE (IldTable::fromCsv (c.csv, table, error)) << c.csv;
        EXPECT_TRUE (error.contains (c.reason)) << error;
    }

    IldTable table;
    juce::String error;
    ASSERT_TRUE (IldTable::fromCsv (fixture(), table, error)) << error;
    EXPECT_EQ (table.setName, "kemar");
    EXPECT_EQ (table.forms(), juce::StringArray ({ "grid", "aligned" }));
    // Two forms, two elevations and 37 azimuths give 148 rows. The table keeps the rows at 30
    // degrees; leaving them out is up to the plot.
    EXPECT_EQ (table.rows.size(), 2u * 2u * 37u);
}
