/*
 * Picks one of the plug-in's factory motions from what was typed, and lays out the numbered list
 * of them for the help text, both by walking the ids from 1 to factoryMotionCount.
 */
#include "FactoryMotionChoice.h"

#include "presets/FactoryMotions.h"

namespace orvane::host
{
std::optional<FactoryMotion> factoryMotionFromArgument (const juce::String& numberOrName, juce::String& error)
{
    const auto wanted = numberOrName.trim();
    juce::StringArray names;

    for (int id = 1; id <= orvane::factoryMotionCount; ++id)
    {
        const juce::String name (orvane::factoryMotionName (id));
        // Collected while searching, so the list is complete when no id has matched.
        names.add (juce::String (id) + " " + name);

        if (wanted == juce::String (id) || wanted.equalsIgnoreCase (name))
            return FactoryMotion { name, *orvane::makeFactoryMotion (id, 0.0) };
    }

    error = "unknown factory motion '" + numberOrName + "' (" + names.joinIntoString (", ") + ")";
    return std::nullopt;
}

juce::String factoryMotionList (int indent, int width)
{
    const juce::String margin = juce::String::repeatedString (" ", indent);
    juce::StringArray lines;
    juce::String line = margin;

    for (int id = 1; id <= orvane::factoryMotionCount; ++id)
    {
        const auto entry = juce::String (id) + " \"" + orvane::factoryMotionName (id) + "\""
                         + (id < orvane::factoryMotionCount ? "," : "");

        // The 1 is the space before the entry. A line holding only its margin takes an entry of
        // whatever length, which avoids a blank line. At width 99 a line of 80 takes an entry of
        // 18, not of 19.
        if (line.length() > indent && line.length() + 1 + entry.length() > width)
        {
            lines.add (line);
            line = margin;
        }

        line += (line.length() > indent ? " " : "") + entry;
    }

    lines.add (line);
    return lines.joinIntoString ("\n");
}
} // namespace orvane::host
