#include "PathFile.h"

#include "shell/PluginState.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace orvanehost
{
namespace
{
struct Point
{
    double x = 0, y = 0, z = 0, beat = 0;
};

bool finiteNumber (const juce::var& v, double& out)
{
    if (! (v.isDouble() || v.isInt() || v.isInt64()))
        return false;
    out = (double) v;
    return std::isfinite (out);
}

bool pointFromJson (const juce::var& v, Point& p)
{
    if (auto* array = v.getArray())
        return array->size() == 4 && finiteNumber ((*array)[0], p.x) && finiteNumber ((*array)[1], p.y)
            && finiteNumber ((*array)[2], p.z) && finiteNumber ((*array)[3], p.beat);

    if (v.getDynamicObject() != nullptr)
        return finiteNumber (v["x"], p.x) && finiteNumber (v["y"], p.y) && finiteNumber (v["z"], p.z)
            && finiteNumber (v["beat"], p.beat);

    return false;
}

bool readJson (const juce::String& text, double& anchor, std::vector<Point>& points, juce::String& error)
{
    juce::var root;
    const auto result = juce::JSON::parse (text, root);

    if (result.failed() || root.getDynamicObject() == nullptr)
    {
        error = "not a JSON path object: " + result.getErrorMessage();
        return false;
    }

    if (root.hasProperty ("anchorPpq") && ! finiteNumber (root["anchorPpq"], anchor))
    {
        error = "anchorPpq must be a number";
        return false;
    }

    auto* list = root["points"].getArray();
    if (list == nullptr)
    {
        error = "the path needs a \"points\" array";
        return false;
    }

    for (int i = 0; i < list->size(); ++i)
    {
        Point p;
        if (! pointFromJson ((*list)[i], p))
        {
            error = "point " + juce::String (i + 1) + " needs four numbers x, y, z, beat";
            return false;
        }
        points.push_back (p);
    }

    return true;
}

bool parseNumbers (const juce::StringArray& tokens, int first, int count, double* out)
{
    if (tokens.size() != first + count)
        return false;

    for (int i = 0; i < count; ++i)
    {
        const auto& t = tokens[first + i];
        if (! t.containsOnly ("0123456789.eE+-") || t.isEmpty())
            return false;
        out[i] = t.getDoubleValue();
        if (! std::isfinite (out[i]))
            return false;
    }
    return true;
}

bool readText (const juce::String& text, double& anchor, std::vector<Point>& points, juce::String& error)
{
    juce::StringArray lines;
    lines.addLines (text);

    for (int n = 0; n < lines.size(); ++n)
    {
        const auto line = lines[n].upToFirstOccurrenceOf ("#", false, false).trim();
        if (line.isEmpty())
            continue;

        // Columns may be aligned with several spaces.
        auto tokens = juce::StringArray::fromTokens (line, " \t,", "");
        tokens.removeEmptyStrings();
        Point p;
        double values[4];

        if (tokens[0].equalsIgnoreCase ("anchor") && parseNumbers (tokens, 1, 1, &anchor))
            continue;

        if (! parseNumbers (tokens, 0, 4, values))
        {
            error = "line " + juce::String (n + 1) + ": expected \"x y z beat\" or \"anchor PPQ\"";
            return false;
        }

        points.push_back ({ values[0], values[1], values[2], values[3] });
    }

    return true;
}
} // namespace

std::unique_ptr<orvane::MotionPath> readPathFile (const juce::File& file, juce::String& error)
{
    if (! file.existsAsFile())
    {
        error = "cannot read path file " + file.getFullPathName();
        return nullptr;
    }

    const auto text = file.loadFileAsString();
    double anchor = 0.0;
    std::vector<Point> points;
    const bool json = text.trimStart().startsWithChar ('{');

    if (! (json ? readJson (text, anchor, points, error) : readText (text, anchor, points, error)))
    {
        error = file.getFileName() + ": " + error;
        return nullptr;
    }

    auto path = std::make_unique<orvane::MotionPath>();
    path->anchorPpq = anchor;

    for (const auto& p : points)
        path->points.push_back ({ (float) p.x, (float) p.y, (float) p.z, p.beat });

    path->rebuildGeometry();
    return path;
}

bool replacePathInState (juce::MemoryBlock& pluginBytes, const orvane::MotionPath& path)
{
    namespace ps = orvane::PluginState;
    const auto state = ps::treeFromBytes (pluginBytes.getData(), (int) pluginBytes.getSize());

    if (! state.isValid())
        return false;

    const auto parts = ps::split (state);
    orvane::ImportedSofaProfile custom;
    ps::customHrtfFromTree (parts.customHrtf, custom);
    pluginBytes = ps::write (parts.parameters, custom, path);
    return true;
}
} // namespace orvanehost
