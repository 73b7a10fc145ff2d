#pragma once

#include <juce_core/juce_core.h>

// The fixed and changing texts the window shows outside the canvas.
namespace orvane::shellTexts
{
// The hint line at the bottom: the canvas's keys and the three ways of playing a path.
juce::String hintLine();

// Replaces the hint line while the instance runs on defaults beside a host state it could
// not read and still hands back.
juce::String unreadStateNotice();

// Replaces the hint line while the custom HRTF set of the state last restored could not be
// read: no custom set plays, and saves still hand the set back.
juce::String unreadCustomHrtfNotice();

// The source button's caption: the plug-in's own path, or the host's X, Y and Z automation.
juce::String sourceCaption (bool playsOwnPath);

// What the preset box shows while no preset is selected.
juce::String presetPrompt();
} // namespace orvane::shellTexts
