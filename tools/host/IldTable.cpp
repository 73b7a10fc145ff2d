/*
 * Turns the text of a CSV table into rows of rendered and measured ILD values, one pair per
 * plotted band. The header is checked for the needed columns before a row is read, so columns may
 * stand in any order and extra ones are ignored. Parsing stops at the first problem and passes its
 * reason back through the error string.
 */
#include "IldTable.h"

#include <cmath>

namespace orvane::host
{
namespace
{
// With kind "render" and the band from 8000 to 16000 this gives "ild_render_8000_16000".
juce::String bandColumn (const char* kind, const IldBand& band)
{
    return juce::String ("ild_") + kind + "_" + juce::String (band.low) + "_" + juce::String (band.high);
}

bool refuse (juce::String& error, const juce::String& reason)
{
    error = reason;
    return false;
}

// getFloatValue gives 0 for text it cannot parse, so the text is checked as well as the value. A
// row with too few cells yields an empty string here and is refused.
bool numberAt (const juce::StringArray& cells, int column, float& value)
{
    const auto text = cells[column].trim();
    value = text.getFloatValue();
    return text.isNotEmpty() && text.containsOnly ("0123456789.eE+-") && std::isfinite (value);
}
} // namespace

juce::StringArray IldTable::forms() const
{
    juce::StringArray names;
    for (const auto& row : rows)
        names.addIfNotAlreadyThere (row.form);
    return names;
}

bool IldTable::fromCsv (const juce::String& text, IldTable& table, juce::String& error)
{
    auto lines = juce::StringArray::fromLines (text);
    lines.removeEmptyStrings();
    if (lines.isEmpty())
        return refuse (error, "the ILD table is empty");

    const auto header = juce::StringArray::fromTokens (lines[0], ",", "");
    const auto column = [&] (const juce::String& name) { return header.indexOf (name.trim()); };

    juce::StringArray names { "set", "form", "elevation", "azimuth", "on_grid" };
    for (const auto& band : ildPlotBands)
        names.addArray (juce::StringArray { bandColumn ("render", band), bandColumn ("reference", band) });
    for (const auto& name : names)
        if (column (name) < 0)
            return refuse (error, "the ILD table has no column '" + name + "'");

    // Earlier refusals leave the caller's table as it was; a refusal from here on leaves the rows
    // read so far.
    table = {};
    for (int i = 1; i < lines.size(); ++i)
    {
        const auto cells = juce::StringArray::fromTokens (lines[i], ",", "");
        Row row;
        row.form = cells[column ("form")].trim();
        float onGrid = 0.0f;
        bool numbers = numberAt (cells, column ("elevation"), row.elevation) && numberAt (cells, column ("azimuth"), row.azimuth)
                    && numberAt (cells, column ("on_grid"), onGrid);
        for (size_t b = 0; b < ildPlotBands.size(); ++b)
            numbers = numbers && numberAt (cells, column (bandColumn ("render", ildPlotBands[b])), row.rendered[b])
                   && numberAt (cells, column (bandColumn ("reference", ildPlotBands[b])), row.measured[b]);
        if (! numbers || row.form.isEmpty())
            return refuse (error, "line " + juce::String (i + 1) + " of the ILD table is not a row of numbers");

        const auto set = cells[column ("set")].trim();
        // The first row names the set and each later row must repeat it.
        if (table.rows.empty())
            table.setName = set;
        else if (set != table.setName)
            return refuse (error, "the ILD table holds several sets (" + table.setName + ", " + set + "): plot one at a time");

        // The column is read as a number; any value but zero marks a grid point.
        row.onGrid = onGrid != 0.0f;
        table.rows.push_back (row);
    }

    if (table.rows.empty())
        return refuse (error, "the ILD table has no rows");
    return true;
}
} // namespace orvane::host
