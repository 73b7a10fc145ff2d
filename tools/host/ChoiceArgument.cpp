/*
 * Turns the words typed for a choice parameter into that choice's index. The typed text and the
 * choice names both pass through wordsOf(), so they compare as lists of plain words. A match of
 * the whole list is preferred to a match of some words, and a text that does not settle on one
 * choice gets an error naming the candidates.
 */
#include "ChoiceArgument.h"

#include "parameters/Parameters.h"

namespace orvane::host
{
namespace
{
// Lower-case words, a plural's "s" left out, punctuation such as "-" dropped.
juce::StringArray wordsOf (const juce::String& text)
{
    juce::StringArray words;
    for (auto word : juce::StringArray::fromTokens (text.toLowerCase(), " -_", ""))
    {
        if (word.length() > 1 && word.endsWithChar ('s'))
            word = word.dropLastCharacters (1);
        // Two separators in a row, as in "next - bar", yield empty tokens, which would match no
        // choice.
        if (word.isNotEmpty())
            words.add (word);
    }
    return words;
}

bool hasEveryWord (const juce::StringArray& choiceWords, const juce::StringArray& given)
{
    for (const auto& word : given)
        if (! choiceWords.contains (word))
            return false;
    return true;
}
} // namespace

int choiceIndexFromName (const juce::String& id, const juce::StringArray& choices, const juce::String& text,
                         juce::String& error)
{
    const auto given = wordsOf (text);
    juce::Array<int> whole, partial;

    for (int i = 0; i < choices.size(); ++i)
    {
        // Word order counts for a whole match but not for a partial one: "bar 4" still finds "4
        // Bars".
        const auto words = wordsOf (choices[i]);
        if (words == given)
            whole.add (i);
        else if (! given.isEmpty() && hasEveryWord (words, given))
            partial.add (i);
    }

    // A whole match settles it even when longer names hold the same words: between "Bar" and "Next
    // Bar", "bar" takes the first.
    const auto& found = whole.isEmpty() ? partial : whole;
    if (found.size() == 1)
        return found.getFirst();

    if (found.isEmpty())
    {
        error = "unknown choice for '" + id + "': '" + text + "' (" + listOfChoices (choices) + ")";
        return -1;
    }

    juce::StringArray names;
    for (const int i : found)
        names.add (choices[i]);
    error = "'" + text + "' fits several choices of '" + id + "': " + names.joinIntoString (", ") + " (give more of the name)";
    return -1;
}

juce::StringArray choicesOfParameter (const juce::String& id)
{
    for (int i = 0; i < orvane::parameterCount; ++i)
        if (id == orvane::parameterId ((orvane::Parameter) i))
            return orvane::choiceNames ((orvane::Parameter) i);
    return {};
}

juce::String listOfChoices (const juce::StringArray& choices)
{
    juce::StringArray items;
    for (int i = 0; i < choices.size(); ++i)
        items.add (juce::String (i) + " = " + choices[i]);
    return items.joinIntoString (", ");
}
} // namespace orvane::host
