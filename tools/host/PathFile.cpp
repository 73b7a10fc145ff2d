/*
 * Turns the bytes of a path file into a MotionPath and can put such a path into saved plug-in
 * state. readPathFile loads the file and hands its bytes to readPathBytes, which cuts, limits and
 * checks them before decoding. The first visible character then picks the JSON or the text reader;
 * both fill the same anchor and list of points, in doubles. Once they have succeeded, the points
 * are narrowed to floats and the geometry is rebuilt. A failure at any step gives null and an
 * error text.
 */
#include "PathFile.h"

#include "state/PluginState.h"
#include "state/StrictUtf8.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <algorithm>
#include <cfloat>
#include <cstdlib>

namespace orvane::host
{
namespace
{
// Also keeps the length well within the int that the UTF-8 conversion takes.
constexpr size_t maxPathFileBytes = 16 * 1024 * 1024;

struct Point
{
    double x = 0, y = 0, z = 0, beat = 0;
};

bool finiteNumber (const juce::var& v, double& out)
{
    // The type is tested first because a var converts other types too: the string "1" or the value
    // true would otherwise pass as 1. A missing property is void and fails here as well.
    if (! (v.isDouble() || v.isInt() || v.isInt64()))
        return false;
    out = (double) v;
    return std::isfinite (out);
}

// The plug-in keeps coordinates as 32-bit floats: a larger one would become infinite.
bool representable (const Point& p)
{
    // The beat is left out because it stays a double in the finished path.
    return std::abs (p.x) <= FLT_MAX && std::abs (p.y) <= FLT_MAX && std::abs (p.z) <= FLT_MAX;
}

bool pointFromJson (const juce::var& v, Point& p)
{
    // An array must hold exactly four numbers, in the order x, y, z, beat; an object may carry
    // further properties, which are ignored.
    if (auto* array = v.getArray())
        return array->size() == 4 && finiteNumber ((*array)[0], p.x) && finiteNumber ((*array)[1], p.y)
            && finiteNumber ((*array)[2], p.z) && finiteNumber ((*array)[3], p.beat) && representable (p);

    if (v.getDynamicObject() != nullptr)
        return finiteNumber (v["x"], p.x) && finiteNumber (v["y"], p.y) && finiteNumber (v["z"], p.z)
            && finiteNumber (v["beat"], p.beat) && representable (p);

    return false;
}

// The framework's JSON parser overflows on a whole number of more than 18 digits and on an
// exponent of more than 9; any exponent beyond 4 digits is out of every double's range.
bool hasOverlongNumber (const juce::String& text)
{
    constexpr int maxDigits = 18, maxExponentDigits = 4;
    int digits = 0;
    bool inExponent = false;
    juce::juce_wchar previous = 0;

    // Counts each unbroken run of digits, so a point splits a number: 123.4567 counts as 3 and
    // then 4 digits.
    for (auto c : text)
    {
        if (juce::CharacterFunctions::isDigit (c))
        {
            if (++digits > (inExponent ? maxExponentDigits : maxDigits))
                return true;
        }
        else
        {
            // A sign straight after the e keeps the exponent going: in 1e-12345 the fifth digit
            // after the minus exceeds the limit of 4. Any other character ends the exponent.
            const bool sign = (c == '+' || c == '-') && (previous == 'e' || previous == 'E');
            inExponent = c == 'e' || c == 'E' || (sign && inExponent);
            digits = 0;
        }

        previous = c;
    }

    return false;
}

bool readJson (const juce::String& text, double& anchor, std::vector<Point>& points, juce::String& error)
{
    if (hasOverlongNumber (text))
    {
        error = "a number has more than 18 digits or an exponent of more than 4";
        return false;
    }

    juce::var root;
    const auto result = juce::JSON::parse (text, root);

    if (result.failed() || root.getDynamicObject() == nullptr)
    {
        error = "not a JSON path object: " + result.getErrorMessage();
        return false;
    }

    // Without this property the anchor keeps the value the caller set, 0.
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

    // An empty array passes and gives a path without points.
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
    // The count must match exactly, so a line with a fifth column is refused rather than cut
    // short.
    if (tokens.size() != first + count)
        return false;

    for (int i = 0; i < count; ++i)
    {
        // The C library's reading: the framework's overflows on long exponents.
        const auto t = tokens[first + i].toStdString();
        char* end = nullptr;
        // The character list keeps out words and forms that strtod accepts, such as "nan", "inf"
        // and "0x10".
        if (t.empty() || t.find_first_not_of ("0123456789.eE+-") != std::string::npos)
            return false;
        out[i] = std::strtod (t.c_str(), &end);
        // A leftover character means that the token was not one whole number, as in "1-2"; 1e999
        // is read to its end but becomes infinite.
        if (*end != '\0' || ! std::isfinite (out[i]))
            return false;
    }
    return true;
}

bool readText (const juce::String& text, double& anchor, std::vector<Point>& points, juce::String& error)
{
    juce::StringArray lines;
    lines.addLines (text);

    // Blank and comment lines are counted too, so that the number in an error is the line's number
    // in the file.
    for (int n = 0; n < lines.size(); ++n)
    {
        const auto line = lines[n].upToFirstOccurrenceOf ("#", false, false).trim();
        if (line.isEmpty())
            continue;

        // Columns may be aligned with several spaces.
        auto tokens = juce::StringArray::fromTokens (line, " \t,", "");
        tokens.removeEmptyStrings();
        double values[4];

        // An anchor line with a bad number falls through to the point test, fails there on its
        // first word and gets that error. Of several good anchor lines, the last one counts.
        if (tokens[0].equalsIgnoreCase ("anchor") && parseNumbers (tokens, 1, 1, &anchor))
            continue;

        if (! parseNumbers (tokens, 0, 4, values) || ! representable ({ values[0], values[1], values[2], values[3] }))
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

    juce::MemoryBlock bytes;

    if (! file.loadFileAsData (bytes))
    {
        error = "cannot read path file " + file.getFullPathName();
        return nullptr;
    }

    auto path = readPathBytes (bytes.getData(), bytes.getSize(), error);

    if (path == nullptr)
        error = file.getFileName() + ": " + error;

    return path;
}

std::unique_ptr<orvane::MotionPath> readPathBytes (const void* data, size_t size, juce::String& error)
{
    // What follows a NUL character is no text (the framework's JSON parser would still read
    // on), and the framework reads past the end of malformed UTF-8.
    const auto* bytes = static_cast<const char*> (data);
    const auto length = (size_t) (std::find (bytes, bytes + size, '\0') - bytes);

    if (length > maxPathFileBytes)
    {
        error = "a path file is at most 16 MiB";
        return nullptr;
    }

    if (! orvane::isStrictUtf8 (bytes, length))
    {
        error = "not UTF-8 text";
        return nullptr;
    }

    const auto text = juce::String::fromUTF8 (bytes, (int) length);
    double anchor = 0.0;
    std::vector<Point> points;
    // A top-level JSON array therefore goes to the text reader, which refuses it.
    const bool json = text.trimStart().startsWithChar ('{');

    if (! (json ? readJson (text, anchor, points, error) : readText (text, anchor, points, error)))
        return nullptr;

    auto path = std::make_unique<orvane::MotionPath>();
    path->anchorPpq = anchor;

    for (const auto& p : points)
        path->points.push_back ({ (float) p.x, (float) p.y, (float) p.z, p.beat });

    // The points were added straight to the vector, so this must follow the last of them.
    path->rebuildGeometry();
    return path;
}

// Rebuilds the state from its old parameters and custom HRTF together with the given path. The
// bytes are assigned at the very end, so a false result leaves them as they were.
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
} // namespace orvane::host
