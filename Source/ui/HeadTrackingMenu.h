#pragma once

#include "HeadTrackingTexts.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <map>
#include <optional>

namespace orvane
{
// What the HEAD TRACKING section of the HRTF library menu shows.
struct HeadTrackingMenuState
{
    HeadTrackingSettings settings;
    HeadTracker::Status status;
};

HeadTrackingMenuState headTrackingMenuStateOf (const HeadTracker& tracker);

// Menu result ids of the section's items, after those of the library.
inline constexpr int firstHeadTrackingItemId = 2001;

int headTrackingItemId (headTrackingTexts::Item item);
std::optional<headTrackingTexts::Item> headTrackingItemOf (int result);

// The receiver's status while the menu is open; none once the window is gone.
using HeadTrackingStatusSource = std::function<std::optional<HeadTracker::Status>()>;

// Appends the section at the end of the menu: its header, the receiver's switch with the
// status line under it (kept up to date from statusNow), the port, the three inverts,
// RECENTRER (only while listening) and HEAD TRACKING IN RENDERS.
void addHeadTrackingSection (juce::PopupMenu& menu, const HeadTrackingMenuState& state,
                             HeadTrackingStatusSource statusNow);

// The settings after choosing a switch of the section; the same for the other items.
HeadTrackingSettings settingsAfterChoosing (HeadTrackingSettings settings, headTrackingTexts::Item item);

// Each item's explanation, by the caption the menu shows for it in this state.
std::map<juce::String, juce::String> headTrackingExplanations (const HeadTrackingMenuState& state);
} // namespace orvane
