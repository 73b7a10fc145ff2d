#include "FactoryMotionChoice.h"

#include "presets/FactoryMotions.h"

namespace orvanehost
{
std::optional<FactoryMotion> factoryMotionFromArgument (const juce::String& numberOrName, juce::String& error)
{
    const auto wanted = numberOrName.trim();
    juce::StringArray names;

    for (int id = 1; id <= orvane::factoryMotionCount; ++id)
    {
        const juce::String name (orvane::factoryMotionName (id));
        names.add (juce::String (id) + " " + name);

        if (wanted == juce::String (id) || wanted.equalsIgnoreCase (name))
            return FactoryMotion { name, *orvane::makeFactoryMotion (id, 0.0) };
    }

    error = "unknown factory motion '" + numberOrName + "' (" + names.joinIntoString (", ") + ")";
    return std::nullopt;
}
} // namespace orvanehost
