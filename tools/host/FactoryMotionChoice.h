#pragma once

#include "motion/MotionPath.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace orvane::host
{
struct FactoryMotion
{
    juce::String name; // as the preset box shows it
    orvane::MotionPath path;
};

// One of the plug-in's factory motions, by its number (1..factoryMotionCount) or its name in any case
// ("rising spiral", "FIGURE 8"); nothing and an error listing them when there is none.
std::optional<FactoryMotion> factoryMotionFromArgument (const juce::String& numberOrName, juce::String& error);

// Every factory motion as `1 "ROTATION CCW", 2 "FIGURE 8", ...`, in lines of at most width
// characters, each indented by indent spaces.
juce::String factoryMotionList (int indent, int width);
} // namespace orvane::host
