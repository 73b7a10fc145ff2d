#pragma once

#include <juce_core/juce_core.h>

namespace orvane::host
{
// A choice parameter's value given by name on the command line, case aside: the whole
// name ("4 bars"), or words that belong to one choice only ("bar" for the trigger's
// "Next Bar"; a word stands for its plural and the other way round, so "4 bar" is "4
// Bars"). Words that fit several choices ("bar" for a length) are refused, naming them.
// The choice's index, or -1 with the error filled.
int choiceIndexFromName (const juce::String& id, const juce::StringArray& choices, const juce::String& text,
                         juce::String& error);

// The choices of the plug-in's parameter with this id, as its parameter table names them;
// empty for a parameter that is no choice.
juce::StringArray choicesOfParameter (const juce::String& id);

// "0 = Now, 1 = Next Beat, 2 = Next Bar", for messages.
juce::String listOfChoices (const juce::StringArray& choices);
} // namespace orvane::host
