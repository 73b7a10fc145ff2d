#pragma once

#include "tracking/HeadTracker.h"

#include <juce_core/juce_core.h>

// The head tracker's texts in the window: the captions of its menu section, the status of
// the receiver, the canvas's badge, the port dialog and the explanations of each item.
namespace orvane::headTrackingTexts
{
enum class Item
{
    enabled,
    port,
    invertYaw,
    invertPitch,
    invertRoll,
    recentre,
    inRenders
};

inline constexpr Item allItems[] { Item::enabled,    Item::port,     Item::invertYaw, Item::invertPitch,
                                   Item::invertRoll, Item::recentre, Item::inRenders };

juce::String sectionHeader();

// "ENABLED", "PORT 8000...", "INVERT YAW", ..., "RECENTRER", "HEAD TRACKING IN RENDERS".
juce::String caption (Item item, int port);

// The item's explanation, shown on hover while AIDE is on.
juce::String explanation (Item item);

// One French sentence: the receiver listening with the age of its last message, or why it
// cannot listen and what to do.
juce::String status (const HeadTracker::Status& status);

// The receiver can not work as asked: the status says why in the warning colour.
bool isFault (HeadTracker::State state) noexcept;

// The canvas's short upper-case form of the status; empty while the receiver is off.
juce::String badge (const HeadTracker::Status& status);

// The port dialog.
juce::String portDialogTitle();
juce::String portDialogMessage();
// Why a typed port is refused, quoting what was typed.
juce::String portRefusal (const juce::String& typed);
} // namespace orvane::headTrackingTexts
